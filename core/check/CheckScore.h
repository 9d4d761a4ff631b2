// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"

#include <cstdint>
#include <span>
#include <vector>

// The times tables check's scores, as the record holds its checks. A check records one answer a
// question: right at the first try (wrongAnswers 0) within the time limit, or not (a wrong answer
// typed, wrongAnswers 1; nothing typed in time, time notAnsweredRight).

// The number of questions a check asks, after its practice questions.
inline constexpr int checkQuestions = 25;

struct CheckScore
{
    DrillId drill = 0;
    std::int64_t startedUtcMs = 0;
    int right = 0; // out of `asked`
    int asked = 0; // checkQuestions, unless the check was left early

    bool operator==(const CheckScore&) const = default;
};

// Whether a check's answer counts as right.
bool checkAnswerRight(const Attempt& attempt);
// The score of a check from its answers.
CheckScore checkScore(const DrillSummary& check, std::span<const AnswerRow> answers);
// Every check of the player, oldest first, from `drills` (theirs, as the record gives them): only
// the checks' own answers are read (ProgressRecord::drillAnswers), never years of the others.
std::vector<CheckScore> checkScores(const ProgressRecord& record, PlayerId player,
                                    const std::vector<DrillSummary>& drills);
// The same for the checks among `drills` of any players (a class's), in one read.
std::vector<CheckScore> checkScores(const ProgressRecord& record, const std::vector<DrillSummary>& drills);
