// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/LanguageChoice.h"

#include <gtest/gtest.h>

// Runs chooseLanguage over wish lists, each paired with the name expected back, so a new rule of
// matching needs only a new entry in the list. The cases cover exact regions, bare languages,
// encodings and modifiers after the name, capitals and lists with no match. A separate test sets a
// region against its bare language when the program has both.
struct LanguageCase
{
    std::vector<std::string> wanted;
    const char* chosen;
};

// GoogleTest finds this by the argument's type and shows the wish list in a failure instead of raw
// bytes.
void PrintTo(const LanguageCase& c, std::ostream* out)
{
    for (const std::string& name : c.wanted)
        *out << name << ' ';
}

class LanguageChoice : public testing::TestWithParam<LanguageCase>
{
};

TEST_P(LanguageChoice, takesTheFirstWantedLanguageTheProgramHas)
{
    // English is not in this list, so chooseLanguage has to know it by itself: otherwise {"en-US",
    // "de-DE"} would fall through to "de".
    const std::vector<std::string> available{"de", "es", "fr", "it", "nl", "pl", "pt_BR"};
    EXPECT_EQ(chooseLanguage(GetParam().wanted, available), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Lists, LanguageChoice,
                         testing::Values(LanguageCase{{"de-DE"}, "de"}, LanguageCase{{"de-AT", "de"}, "de"},
                                         LanguageCase{{"pt-BR"}, "pt_BR"}, LanguageCase{{"pt_BR.UTF-8"}, "pt_BR"},
                                         // Brazilian Portuguese is closer to a reader in Portugal than English is.
                                         LanguageCase{{"pt-PT", "en-GB"}, "pt_BR"},
                                         // English named first wins over what follows it.
                                         LanguageCase{{"en-US", "de-DE"}, ""}, LanguageCase{{"EN"}, ""},
                                         // Languages the program lacks are passed over.
                                         LanguageCase{{"ja-JP", "sv-SE", "pl-PL"}, "pl"},
                                         LanguageCase{{"zh-Hans-CN", "fr-CA"}, "fr"},
                                         LanguageCase{{"nl_BE@euro"}, "nl"}, LanguageCase{{"ES-419"}, "es"},
                                         LanguageCase{{"ja-JP"}, ""}, LanguageCase{{"C"}, ""}, LanguageCase{{}, ""}));

TEST(LanguageChoiceRegions, aRegionTheProgramHasComesBeforeTheLanguageAlone)
{
    // The two lists are in opposite order, so taking the first entry of the right language would
    // fail both checks.
    EXPECT_EQ(chooseLanguage({"pt-BR"}, {"pt", "pt_BR"}), "pt_BR");
    EXPECT_EQ(chooseLanguage({"pt-PT"}, {"pt_BR", "pt"}), "pt");
}
