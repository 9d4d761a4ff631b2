// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the class folder's files, as a reader tells a numbered file from anything else.
#include "store/ClassFolder.h"

#include <gtest/gtest.h>

TEST(ClassFolderNames, aNumberIsReadOnlyFromAFileNamedSoWithExactlyThatPrefix)
{
    struct Case
    {
        const char* prefix;
        const char* name;
        std::optional<std::int64_t> number;
    };
    for (const Case& each : {
             Case{"", "00000012.numbrio", 12},
             Case{"", "123456789.numbrio", 123456789}, // past eight digits the name grows
             Case{"class-", "class-00000003.numbrio", 3},
             Case{"", "class-00000003.numbrio", std::nullopt},
             Case{"class-", "00000003.numbrio", std::nullopt},
             Case{"", "12.numbrio", std::nullopt},
             Case{"", "00000000.numbrio", std::nullopt},
             Case{"", "0000001x.numbrio", std::nullopt},
             Case{"", "-0000001.numbrio", std::nullopt},
             Case{"", ".~00000001.numbrio.tmp", std::nullopt},
             Case{"", "00000001.numbrio.tmp", std::nullopt},
             Case{"", "numbrio-class.numbrio", std::nullopt},
         }) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(classfolder::numberOf(each.prefix, std::filesystem::path("some") / each.name), each.number);
    }
    EXPECT_EQ(classfolder::numberedName("", 12), "00000012.numbrio");
    EXPECT_EQ(classfolder::numberedName("class-", 123456789), "class-123456789.numbrio");
}
