// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckScore.h"

#include <algorithm>
#include <map>

bool checkAnswerRight(const Attempt& attempt)
{
    return answeredRight(attempt) && attempt.wrongAnswers == 0;
}

CheckScore checkScore(const DrillSummary& check, std::span<const AnswerRow> answers)
{
    CheckScore score{check.id, check.start.startedUtcMs, 0, 0};
    for (const AnswerRow& answer : answers) {
        if (answer.drill != check.id)
            continue;
        ++score.asked;
        if (checkAnswerRight(answer.attempt))
            ++score.right;
    }
    return score;
}

std::vector<CheckScore> checkScores(const ProgressRecord& record, PlayerId player,
                                    const std::vector<DrillSummary>& drills)
{
    std::map<DrillId, CheckScore> scores;
    for (const DrillSummary& drill : drills) {
        if (drill.start.kind == DrillKind::Check)
            scores.emplace(drill.id, CheckScore{drill.id, drill.start.startedUtcMs, 0, 0});
    }
    if (scores.empty())
        return {};
    record.forEachAnswer(player, [&scores](const AnswerRow& answer) {
        const auto found = scores.find(answer.drill);
        if (found == scores.end())
            return;
        ++found->second.asked;
        if (checkAnswerRight(answer.attempt))
            ++found->second.right;
    });
    std::vector<CheckScore> oldestFirst;
    for (const auto& [drill, score] : scores)
        oldestFirst.push_back(score);
    std::ranges::sort(oldestFirst, {}, &CheckScore::startedUtcMs);
    return oldestFirst;
}
