// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckScore.h"

#include "fakes/FakeProgressRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// How a check records each kind of question (see CheckScore.h).
constexpr Attempt rightInTime{0, 2500ms, 0};
// A wrong answer and no answer both carry notAnsweredRight as their time. Only the count of wrong
// answers, 1 or 0, tells them apart.
constexpr Attempt typedWrong{1, notAnsweredRight, 0};
constexpr Attempt nothingInTime{0, notAnsweredRight, 0};

DrillStart checkAt(std::int64_t utcMs)
{
    return {0, utcMs, "multiply", 12, false, DrillKind::Check};
}

// A check of `right` questions answered right and the rest wrong, out of `asked`.
DrillId addCheck(FakeProgressRecord& record, PlayerId player, std::int64_t utcMs, int right, int asked)
{
    // The last argument is true only when all checkQuestions were asked, so a check left early is
    // recorded differently from a full one.
    const DrillId id = record.addDrill(player, checkAt(utcMs), 150s, asked == checkQuestions).id;
    for (int question = 0; question < asked; ++question) {
        // The first number runs from 2 to 12 and then starts over: question 0 gives 2 x 7,
        // question 10 gives 12 x 7 and question 11 gives 2 x 7 again. Facts may therefore repeat
        // within a check.
        const Fact fact{question % 11 + 2, "X", 7, (question % 11 + 2) * 7};
        record.addAnswer(id, fact, question < right ? rightInTime : typedWrong);
    }
    return id;
}

} // namespace

TEST(CheckScore, aCheckCountsOnlyRightAnswersAtTheFirstTry)
{
    struct Case
    {
        Attempt attempt;
        bool right;
    };
    // The last case has a real time and would pass if only the time were looked at, so the wrong
    // answers must count too.
    const Case cases[] = {
        {rightInTime, true},
        {typedWrong, false},
        {nothingInTime, false},
        // A right answer after a wrong one: a tables drill would count it, a check does not.
        {{1, 3000ms, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkAnswerRight(c.attempt), c.right)
            << c.attempt.wrongAnswers << " wrong, " << c.attempt.time.count() << " ms";
    }
}

TEST(CheckScore, scoresAreTheChecksAlone_oldestFirst_amongTablesAndPracticeDrills)
{
    FakeProgressRecord record;
    const PlayerId mia = record.add("Mia").id;
    const PlayerId leo = record.add("Leo").id;
    // A tables drill and a practice round of the same facts, all answered right: not scores.
    const DrillId tables = record.addDrill(mia, {0, 1000, "multiply", 12, false, DrillKind::Tables}, 90s).id;
    record.addAnswer(tables, {7, "X", 8, 56}, rightInTime);
    const DrillId practice = record.addDrill(mia, {0, 2000, "multiply", 12, false, DrillKind::Practice}, 30s).id;
    record.addAnswer(practice, {6, "X", 9, 54}, rightInTime);
    // Added out of order on purpose: the times go in as 9000, 5000, 7000 and must come out as
    // 5000, 7000, 9000. Scores left in the order of recording would fail.
    const DrillId later = addCheck(record, mia, 9000, 21, checkQuestions);
    const DrillId earlier = addCheck(record, mia, 5000, 18, checkQuestions);
    // One question of each way a check records it.
    const DrillId mixed = record.addDrill(mia, checkAt(7000), 150s).id;
    // The first and last of the four are right, which makes the 2 out of 4 expected below.
    for (const Attempt& attempt : {rightInTime, typedWrong, nothingInTime, rightInTime})
        record.addAnswer(mixed, {3, "X", 4, 12}, attempt);
    addCheck(record, leo, 6000, 25, checkQuestions); // another child's

    const std::vector<CheckScore> expected{
        {earlier, 5000, 18, 25},
        {mixed, 7000, 2, 4},
        {later, 9000, 21, 25},
    };
    EXPECT_EQ(checkScores(record, mia, record.drills(mia)), expected);
}

TEST(CheckScore, aCheckLeftEarly_isScoredOutOfTheQuestionsAsked_andOneWithoutAnswersOutOfNone)
{
    FakeProgressRecord record;
    const PlayerId mia = record.add("Mia").id;
    const DrillId leftEarly = addCheck(record, mia, 1000, 6, 9);
    // No answers at all still gives a score, 0 out of 0, and the check is not dropped. The total
    // comes from the answers recorded, here 9 and 0, and not from checkQuestions.
    const DrillId leftAtOnce = addCheck(record, mia, 2000, 0, 0);

    const std::vector<CheckScore> expected{{leftEarly, 1000, 6, 9}, {leftAtOnce, 2000, 0, 0}};
    EXPECT_EQ(checkScores(record, mia, record.drills(mia)), expected);
}

TEST(CheckScore, noCheckAmongTheDrills_readsNoAnswers)
{
    FakeProgressRecord record;
    const PlayerId mia = record.add("Mia").id;
    const DrillId tables = record.addDrill(mia, {0, 1000, "multiply", 12, false, DrillKind::Tables}, 90s).id;
    record.addAnswer(tables, {7, "X", 8, 56}, rightInTime);

    EXPECT_TRUE(checkScores(record, mia, record.drills(mia)).empty());
    // An empty result alone could also come from reading the answers and throwing them away; the
    // counter rules that out.
    EXPECT_EQ(record.wholeReads, 0);
}

// A class's checks are read together: the answers of each drill asked, whoever's it is.
TEST(CheckScore, drillAnswers_ofTheRecordAtLarge_areThoseOfTheDrillsAsked_ofEveryChild)
{
    FakeProgressRecord record;
    const PlayerId mia = record.add("Mia").id;
    const PlayerId leo = record.add("Leo").id;
    const DrillId first = addCheck(record, mia, 1000, 2, 3);
    // Not asked for below. Its answers must stay out although the child is the same.
    addCheck(record, mia, 2000, 1, 2);
    const DrillId third = addCheck(record, mia, 3000, 1, 1);
    const DrillId leos = addCheck(record, leo, 4000, 1, 1);
    // The found row is dereferenced unchecked, so the id must be one that the record holds.
    const auto summary = [&record](DrillId id) {
        return *std::find_if(record.drillRows.begin(), record.drillRows.end(),
                             [id](const DrillSummary& drill) { return drill.id == id; });
    };
    // Walks the record's rows, so the result is in the order they were recorded, whatever the
    // order of the ids given.
    const auto rowsOf = [&record](std::initializer_list<DrillId> drills) {
        std::vector<AnswerRow> rows;
        for (const AnswerRow& row : record.answerRows) {
            if (std::find(drills.begin(), drills.end(), row.drill) != drills.end())
                rows.push_back(row);
        }
        return rows;
    };

    // Asked as third, first, yet the rows are expected in the record's order, with those of the
    // first check leading.
    EXPECT_EQ(record.drillAnswers({summary(third), summary(first)}), rowsOf({first, third}));
    EXPECT_EQ(record.drillAnswers({summary(leos), summary(first)}), rowsOf({first, leos}));
    // An empty list means no drills, not every drill.
    EXPECT_TRUE(record.drillAnswers({}).empty());
}
