// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/PlayerName.h"

#include "fakes/FewCharactersUnicode.h"

#include <gtest/gtest.h>

namespace {

// Checks which typed names are accepted and in what form they are kept. The one-argument
// playerName gives back the trimmed text or nothing; a table of cases covers its length limits,
// control characters and malformed UTF-8. The two-argument form also takes Unicode data, and gives
// back a text in composed form together with a key. Its tests compare the text first, and then the
// keys of names that differ in case, spelling or letters.
struct NameCase
{
    // Used as the test's name, so it must be unique and made of letters, digits and underscores.
    const char* name;
    std::string typed;
    // Empty when the name is refused, which is not the same as an empty string.
    std::optional<std::string> kept;
};

// Lets GoogleTest print the case's name in a failure; it is looked up through the namespace of
// NameCase and so must stay beside it.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlayerNameRule : public testing::TestWithParam<NameCase>
{
};

// The longest name that is kept. One more letter is refused, while blanks around it are cut before
// the length is counted.
const std::string forty(40, 'a');

} // namespace

TEST_P(PlayerNameRule, keepsTrimmedNamesOfOneToFortyCharacters)
{
    // Length is counted in characters, not bytes: forty accented letters take 80 bytes and forty
    // emoji 160, and both are kept. Blanks are cut from the ends, but a line feed or another
    // control character inside refuses the whole name instead of being removed.
    EXPECT_EQ(playerName(GetParam().typed), GetParam().kept);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlayerNameRule, testing::Values(
    NameCase{"plain",                      "Mia",                         "Mia"},
    NameCase{"oneCharacter",               "M",                           "M"},
    NameCase{"blanksAtBothEndsCut",        " \tMia Rose  ",               "Mia Rose"},
    NameCase{"noBreakSpaceIsABlank",       "\u00A0Mia\u00A0",             "Mia"},
    NameCase{"empty",                      "",                            std::nullopt},
    NameCase{"onlyBlanks",                 "   ",                         std::nullopt},
    NameCase{"forty",                      forty,                         forty},
    NameCase{"fortyOne",                   forty + "a",                   std::nullopt},
    NameCase{"fortyAfterTrimming",         "  " + forty + "  ",           forty},
    NameCase{"fortyAccentedLetters",       [] { std::string s; for (int i = 0; i < 40; ++i) s += "\u00e9"; return s; }(),
                                           [] { std::string s; for (int i = 0; i < 40; ++i) s += "\u00e9"; return s; }()},
    NameCase{"fortyOneAccentedLetters",    [] { std::string s; for (int i = 0; i < 41; ++i) s += "\u00e9"; return s; }(), std::nullopt},
    NameCase{"fortyEmoji",                 [] { std::string s; for (int i = 0; i < 40; ++i) s += "\U0001F600"; return s; }(),
                                           [] { std::string s; for (int i = 0; i < 40; ++i) s += "\U0001F600"; return s; }()},
    NameCase{"otherScripts",               "\u0417\u043e\u044f \u674e",   "\u0417\u043e\u044f \u674e"},
    NameCase{"lineFeedInside",             "Mia\nRose",                   std::nullopt},
    NameCase{"deleteCharacter",            "Mia\x7f",                     std::nullopt},
    NameCase{"c1Control",                  "Mia\u0085",                   std::nullopt},
    NameCase{"nulInside",                  std::string("Mi\0a", 4),       std::nullopt},
    NameCase{"brokenUtf8",                 "Mia\xC3",                     std::nullopt},
    NameCase{"overlongUtf8",               "\xC0\xAF",                    std::nullopt},
    NameCase{"surrogateInUtf8",            "\xED\xA0\x80",                std::nullopt}
), [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(PlayerNameThatCannotDeceive, isNfcWithAVisibleCharacterAndNoFormatCharacter)
{
    const FewCharactersUnicode unicode;
    const struct
    {
        const char* what;
        std::string typed;
        // The text as kept, which can differ from what was typed: a letter followed by a combining
        // mark comes back as one composed character.
        std::optional<std::string> kept;
    } cases[] = {
        {"plain", " Mia ", "Mia"},
        {"composed", "Zo\u00EB", "Zo\u00EB"},
        {"decomposed: kept composed", "Zoe\u0308", "Zo\u00EB"},
        {"a lone zero-width space", "\u200B", std::nullopt},
        {"a byte-order mark", "\uFEFF", std::nullopt},
        {"a zero-width space inside", "Mi\u200Ba", std::nullopt},
        {"a right-to-left override", "\u202EaiM", std::nullopt},
        {"a soft hyphen", "Mi\u00ADa", std::nullopt},
        {"a lone combining mark", "\u0308", std::nullopt},
        {"private use only", "\uE000", std::nullopt},
        {"a control character", "Mia\x01", std::nullopt},
        {"forty letters, each typed as two characters",
         [] {
             // Eighty characters as typed, which compose to forty. The name is kept, so the limit
             // applies to the composed text and not to the typed one.
             std::string s;
             for (int i = 0; i < 40; ++i)
                 s += "e\u0308";
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 40; ++i)
                 s += "\u00EB";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        const std::optional<PlayerName> name = playerName(c.typed, unicode);
        // Compares the text alone, or its absence; the key has a test of its own below.
        EXPECT_EQ(name ? std::optional(name->text) : std::nullopt, c.kept) << c.what;
    }
}

TEST(PlayerNameThatCannotDeceive, namesThatDifferInCaseOrSpellingOnlyShareAKey)
{
    const FewCharactersUnicode unicode;
    // value() throws when a name is refused, so two refused names cannot pass for two equal keys.
    const auto key = [&unicode](std::string_view typed) { return playerName(typed, unicode).value().key; };
    EXPECT_EQ(key("Mia"), key("mia"));
    EXPECT_EQ(key("MIA"), key("mia"));
    EXPECT_EQ(key("Zo\u00EB"), key("Zoe\u0308"));
    // Capital and composed against small and decomposed: both differences have to vanish from the
    // key together.
    EXPECT_EQ(key("ZO\u00CB"), key("zoe\u0308"));
    EXPECT_NE(key("Mia"), key("Mila"));
    // Accents do count: the key evens out how a letter is encoded and its case, not which letter
    // it is.
    EXPECT_NE(key("Zoe"), key("Zo\u00EB"));
}
