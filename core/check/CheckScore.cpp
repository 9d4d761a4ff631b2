// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckScore.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// `asked` counts the answers recorded, not the questions planned, so a check left early is scored
// out of those it reached.
void countAnswer(CheckScore& score, const Attempt& attempt)
{
    ++score.asked;
    if (checkAnswerRight(attempt))
        ++score.right;
}

} // namespace

bool checkAnswerRight(const Attempt& attempt)
{
    // Both halves are needed: a question left empty has no wrong answers either, and one put right
    // after a mistake still has its mistake.
    return answeredRight(attempt) && attempt.wrongAnswers == 0;
}

CheckScore checkScore(const DrillSummary& check, std::span<const AnswerRow> answers)
{
    CheckScore score{check.id, check.start.startedUtcMs, 0, 0};
    for (const AnswerRow& answer : answers) {
        if (answer.drill == check.id)
            countAnswer(score, answer.attempt);
    }
    return score;
}

std::vector<CheckScore> checkScores(const ProgressRecord& record, PlayerId player,
                                    const std::vector<DrillSummary>& drills)
{
    std::vector<DrillSummary> theirs;
    std::copy_if(drills.begin(), drills.end(), std::back_inserter(theirs),
                 [player](const DrillSummary& drill) { return drill.start.player == player; });
    return checkScores(record, theirs);
}

std::vector<CheckScore> checkScores(const ProgressRecord& record, const std::vector<DrillSummary>& drills)
{
    std::map<DrillId, CheckScore> scores;
    std::vector<DrillSummary> checks;
    for (const DrillSummary& drill : drills) {
        // A drill listed twice fails the second emplace, so its answers are not asked for twice.
        // Starting from 0 of 0 keeps a check without answers in the result.
        if (drill.start.kind == DrillKind::Check &&
            scores.emplace(drill.id, CheckScore{drill.id, drill.start.startedUtcMs, 0, 0}).second)
            checks.push_back(drill);
    }
    if (checks.empty())
        return {};
    // Only the checks' answers: a few hundred, where years of practice hold a million.
    for (const AnswerRow& answer : record.drillAnswers(checks)) {
        // Rows of a drill that is not among the checks are passed over.
        if (const auto found = scores.find(answer.drill); found != scores.end())
            countAnswer(found->second, answer.attempt);
    }
    std::vector<CheckScore> oldestFirst;
    for (const auto& [drill, score] : scores)
        oldestFirst.push_back(score);
    // The map gave the scores in order of drill id; the stable sort keeps that order for checks
    // started at the same moment.
    std::ranges::stable_sort(oldestFirst, {}, &CheckScore::startedUtcMs);
    return oldestFirst;
}
