// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakes/CoreFakes.h"

#include "core/review/Growth.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const Fact sevenEights{7, "X", 8, 56};
const Fact sixNines{6, "X", 9, 54};
const Fact threePlusFour{3, "+", 4, 7};
const Fact twelveMinusFive{12, "-", 5, 7};
const Fact twentyByFour{20, "/", 4, 5};

// Measured against the 3000ms limit the tests pass in: clean is right and quick, slow is right but
// over the limit, and wrong has one mistake although it is quick.
const Attempt clean{0, 1500ms, 0};
const Attempt slow{0, 5000ms, 0};
const Attempt wrong{1, 2000ms, 0};

// Works on its own copy, so the shared constants above stay as they are.
Attempt helped(Attempt attempt)
{
    attempt.helped = true;
    return attempt;
}

} // namespace

TEST(GrowthWatch, passesTheDrillOnAndSeesWhatBecameFluentAndWhatCameBackClean)
{
    RecordingRecorder record;
    // The watch gets the recorder it passes everything on to, the earlier answers to each fact,
    // and the time within which an answer counts as quick.
    GrowthWatch watch(record,
                      {{sevenEights, {slow, clean}}, // one more clean: fluent
                       {sixNines, {clean, clean}},   // fluent already
                       {threePlusFour, {clean}},
                       {twentyByFour, {clean}}},
                      3000ms);
    const DrillStart start{1, 0, "multiply", 10, false, DrillKind::Review};
    watch.drillBegan(start);
    watch.answered(sevenEights, clean);
    watch.answered(sixNines, clean);
    watch.answered(threePlusFour, helped(clean)); // the calculator's answer
    watch.answered(twelveMinusFive, clean);        // never asked before: one clean answer is not fluent
    watch.answered(twentyByFour, wrong);
    watch.drillEnded(true, 60s, 1);

    EXPECT_EQ(record.began, std::vector<DrillStart>{start});
    EXPECT_EQ(record.answers.size(), 5u);
    EXPECT_EQ(record.answers[2], std::make_pair(threePlusFour, helped(clean)));
    EXPECT_EQ(record.ended, (std::vector<RecordingRecorder::Ended>{{true, 60s, 1}}));
    // First what became fluent, then what came back clean, then whether it was a review. 7 x 8 has
    // now two clean answers in a row and is new; 6 x 9 was fluent before, so it is clean but not
    // new. The helped answer to 3 + 4 and the wrong one to 20 / 4 count for neither.
    EXPECT_EQ(watch.growth(), (Growth{{sevenEights}, {sevenEights, sixNines, twelveMinusFive}, true}));
}

TEST(GrowthWatch, aFactAskedTwiceInOneRoundGrowsFromItsFirstAnswer)
{
    RecordingRecorder record;
    GrowthWatch watch(record, {}, 3000ms);
    watch.drillBegan({1, 0, "multiply", 10, false, DrillKind::Tables});
    watch.answered(sevenEights, clean);
    watch.answered(sevenEights, clean);
    // With no earlier answers, the second clean one makes the fact fluent. It is new once, but the
    // clean list has an entry for each answer.
    EXPECT_EQ(watch.growth(), (Growth{{sevenEights}, {sevenEights, sevenEights}, false}));
}

TEST(GrowthLines, nameWhatWentWellAsOneSentence)
{
    const struct
    {
        Growth growth;
        // The clean list is told after a review only, so the first case has no line. The review's
        // line comes before the new facts, and a review with nothing clean gets an encouraging
        // sentence instead.
        std::vector<std::string> lines;
    } cases[] = {
        {{{}, {sevenEights}, false}, {}},
        {{{sevenEights}, {sevenEights}, false}, {"New: 7 \u00d7 8 came quick and clean"}},
        {{{sevenEights, twelveMinusFive}, {}, false}, {"New: 7 \u00d7 8 and 12 \u2212 5 came quick and clean"}},
        {{{}, {}, true}, {"Review done! Well tried: these facts come back tomorrow."}},
        {{{twentyByFour}, {sixNines, twentyByFour, threePlusFour}, true},
         {"Review done! 6 \u00d7 9, 20 \u00f7 4 and 3 + 4 came back quick and clean.",
          "New: 20 \u00f7 4 came quick and clean"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(growthLines(c.growth), c.lines);
}

TEST(GrowthLines, aLongListNamesThreeAndCountsTheRest)
{
    const std::vector<Fact> four{sevenEights, sixNines, threePlusFour, twentyByFour};
    EXPECT_EQ(factList(four), "7 \u00d7 8, 6 \u00d7 9, 3 + 4 and 20 \u00f7 4") << "one more is named, not counted";
    std::vector<Fact> six = four;
    six.push_back(twelveMinusFive);
    six.push_back({2, "X", 2, 4});
    // Of six facts three are named and 6 - 3 = 3 counted, where the list of four above is named in
    // full.
    EXPECT_EQ(factList(six), "7 \u00d7 8, 6 \u00d7 9, 3 + 4 and 3 more");
    EXPECT_EQ(factList({}), "");
}
