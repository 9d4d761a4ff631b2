// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the class folder's files, and how a file gets under one.
#include "StoreFixture.h"

#include "store/ClassFolder.h"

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

// A file is placed under its name only while the name is free: one placed there first stays.
class ClassFolderFiles : public StoreTest
{
};

TEST_F(ClassFolderFiles, aFileIsPlacedOnlyUnderAFreeName_andWrittenOnce)
{
    namespace fs = std::filesystem;
    writeBytes(folder / "first", "first");
    writeBytes(folder / "second", "second");
    EXPECT_TRUE(classfolder::placeOnce(folder / "first", folder / "00000001.numbrio"));
    EXPECT_FALSE(classfolder::placeOnce(folder / "second", folder / "00000001.numbrio"));
    EXPECT_EQ(bytesOf(folder / "00000001.numbrio"), "first");
    EXPECT_EQ(bytesOf(folder / "second"), "second");
    EXPECT_FALSE(fs::exists(folder / "first"));

    // Another writer was first while this one wrote: its file stays, and nothing is left behind.
    const bool placed = classfolder::writeOnce(folder / "00000002.numbrio", [&](const std::string& temporary) {
        writeBytes(folder / "00000002.numbrio", "theirs");
        writeBytes(fs::path(temporary), "ours");
        return true;
    });
    EXPECT_FALSE(placed);
    EXPECT_EQ(bytesOf(folder / "00000002.numbrio"), "theirs");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3);
}
