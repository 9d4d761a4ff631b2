// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/Wording.h"
#include "core/drill/MissedFacts.h"
#include "core/drill/ResultText.h"
#include "core/words/SpokenText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

using namespace std::chrono_literals;

// Tests the path from a word id to finished text: fill puts pieces into a pattern, a Wording
// supplies patterns and counted phrases, and the core's text functions combine them. The first
// tests fix the rules of filling, of English counting and of the id table. The last one runs the
// same functions with a made-up wording whose word order and plurals differ from English, so a
// phrase fixed in the core would show up as a mismatch.
TEST(Fill, putsEachPieceInItsPlaceOnce)
{
    EXPECT_EQ(fill("%1 times %2", {"7", "8"}), "7 times 8");
    EXPECT_EQ(fill("%2 vor %1", {"a", "b"}), "b vor a") << "a language may turn the pieces round";
    EXPECT_EQ(fill("%1 and %1", {"x"}), "x and x");
    // Filling in repeated passes over the result would take the inserted %2 for a place of its
    // own.
    EXPECT_EQ(fill("%1", {"%2"}), "%2") << "a piece is not filled again";
    EXPECT_EQ(fill("100% %3 %", {"a"}), "100% %3 %") << "a % without its piece stays";
}

TEST(EnglishWording, countsInTheSingularForOneOnly)
{
    const Wording& english = englishWording();
    EXPECT_EQ(english.counted(Words::Minutes, 1), "1 minute");
    EXPECT_EQ(english.counted(Words::Minutes, 0), "0 minutes");
    EXPECT_EQ(english.counted(Words::Seconds, 21), "21 seconds");
    EXPECT_EQ(english.counted(Words::ExtraTries, 1), "1 extra try");
    EXPECT_EQ(english.counted(Words::ExtraTries, 11), "11 extra tries");
}

TEST(EnglishWording, hasNoWordsForAValueThatIsNoId)
{
    EXPECT_THROW(englishWording().text(Words::Count), std::out_of_range);
    // Ids are checked at both ends: Count lies past the last one, -1 before the first.
    EXPECT_THROW(englishWording().counted(static_cast<Words>(-1), 2), std::out_of_range);
    EXPECT_THROW(sourceOf(Words::Count), std::out_of_range);
}

TEST(WordsSource, isOwnToEachIdSoEveryIdHasATranslationOfItsOwn)
{
    // Translations file their texts by context, text and comment: two ids alike in all three
    // would share one translation.
    std::set<std::tuple<std::string_view, std::string_view, std::string_view>> seen;
    // Ids have to run from 0 without gaps, since each number below wordsCount is cast to an id and
    // looked up.
    for (std::size_t id = 0; id < wordsCount; ++id) {
        const WordsSource& source = sourceOf(static_cast<Words>(id));
        EXPECT_STREQ(source.context, "Wording") << id;
        EXPECT_GT(std::string_view(source.comment).size(), 0u) << id;
        // emplace reports false when the same triple is already in the set; as the context is
        // equal for all ids, text and comment must tell them apart.
        EXPECT_TRUE(seen.emplace(source.context, source.text, source.comment).second) << id << ": " << source.text;
    }
}

TEST(JoinedList, joinsWithCommasAndAnAndBeforeTheLast)
{
    using Items = std::vector<std::string>;
    EXPECT_EQ(joinedList({}, englishWording()), "");
    EXPECT_EQ(joinedList(Items{"7"}, englishWording()), "7");
    EXPECT_EQ(joinedList(Items{"7", "8"}, englishWording()), "7 and 8");
    EXPECT_EQ(joinedList(Items{"2", "5", "10", "12"}, englishWording()), "2, 5, 10 and 12");
}

// A language of its own, to show that the core takes every word from the wording it is given:
// the pieces in the pattern's order, a plural form for each count, its own line breaks.
class UpsideDownWording final : public Wording
{
public:
    // at() throws for an id without a pattern, so a core function that asks for a further text
    // fails the test until the pattern is added here.
    std::string text(Words words) const override { return patterns.at(words); }
    std::string counted(Words words, long long count) const override
    {
        // Appended piece by piece: GCC 12 at -O3 warns falsely about "[" + std::string&&.
        std::string shown = "[";
        shown += std::to_string(count);
        shown += words == Words::Minutes ? " min" : words == Words::Seconds ? " s" : " x";
        // The plural depends on the last digit, not on one against many: 2 and 12 take the y, 1
        // and 5 do not.
        if (count % 10 == 2)
            shown += "y";
        shown += "]";
        return shown;
    }

    std::map<Words, std::string> patterns{
        {Words::ResultText, "%3\n%2, %1"}, {Words::SpokenClock, "%2 after %1"}, {Words::SpokenTimes, "%2 by %1"},
        {Words::SpokenMiss, "%2 from %1"}, {Words::SpokenMissList, "%1; %2"},   {Words::SpokenMissListEnd, "%1 & %2"},
        {Words::TryAgain, "Again"},        {Words::ListComma, "%1 / %2"},       {Words::ListAnd, "%2 + %1"}};
};

TEST(Wording, theCoreComposesItsTextsFromTheWordingItIsGiven)
{
    const UpsideDownWording wording;
    // The pieces are minutes, seconds and tries in that order; the pattern "%3\n%2, %1" turns them
    // round, so the tries come first.
    EXPECT_EQ(resultText(2min + 12s, 5, wording), "[5 x]\n[12 sy], [2 miny]");
    EXPECT_EQ(spokenClock(62s, wording), "[2 sy] after [1 min]");
    EXPECT_EQ(spokenQuestion("7", "X", "8", wording), "8 by 7");
    // An unknown sign has no pattern, so the question keeps its given order.
    EXPECT_EQ(spokenQuestion("7", "?", "8", wording), "7 ? 8");

    MissedFacts misses;
    misses.add(7, "X", 8, 56);
    misses.add(6, "X", 4, 24);
    misses.add(12, "X", 12, 144);
    // Patterns nest: 7 X 8 becomes "8 by 7", which is then %1 of "%2 from %1" with 56 as %2.
    EXPECT_EQ(spokenMissList(misses, 3, wording), "56 from 8 by 7; 24 from 4 by 6; 144 from 12 by 12");
    EXPECT_EQ(spokenMissList(misses, 2, wording), "56 from 8 by 7 & [2 xy]");
    // With room for one entry and three misses, the count takes the only place and no miss is
    // spelled out.
    EXPECT_EQ(spokenMissList(misses, 1, wording), "[3 x]");
    EXPECT_EQ(missListText(misses, 2, wording), "7 X 8 = 56\n[2 xy]") << "the notation is the same everywhere";
    // The comma pattern joins a and b first; the pattern for the last item then puts c in front of
    // "a / b".
    EXPECT_EQ(joinedList({"a", "b", "c"}, wording), "c + a / b");
}
