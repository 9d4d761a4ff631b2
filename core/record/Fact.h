// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A fact of the tables as a drill asks it, its sign as the question shows it: 7 X 8 = 56,
// 12 - 5 = 7, 20 / 4 = 5, 3 + 4 = 7.
struct Fact
{
    int a = 0;
    std::string sign; // "X", "/", "+", "-"
    int b = 0;
    int answer = 0;

    auto operator<=>(const Fact&) const = default;
};

// Where a child stands with one fact, from the attempts the record holds.
enum class FactStatus { NotYetAsked, Missed, Slow, Fluent };

// One time a fact was asked: answered right in the end, or left unanswered after wrong answers
// when the child left the drill.
struct Attempt
{
    int wrongAnswers = 0;             // wrong numeric answers before the right one (or before leaving)
    std::chrono::milliseconds time{}; // from the question shown to the right answer's Enter
    std::int64_t answeredAtUtcMs = 0; // when the right answer came (or the child left), ms since 1970 (UTC)
    bool helped = false;              // Help was pressed while the question showed: the calculator may have answered it

    bool operator==(const Attempt&) const = default;
};

// The time of an attempt that never got its right answer. A right answer always takes some time,
// so no answered attempt is negative; the record writes it as it stands (time_ms -1).
inline constexpr std::chrono::milliseconds notAnsweredRight{-1};

bool answeredRight(const Attempt& attempt);

// The fluency threshold of a player the record made before thresholds could be chosen, and of a
// player made now: a gentle start for a young child.
inline constexpr std::chrono::milliseconds defaultFluencyThreshold{3000};
inline constexpr std::chrono::milliseconds newPlayerFluencyThreshold{6000};
// The thresholds an adult chooses from, quickest first.
inline constexpr std::array<std::chrono::milliseconds, 4> fluencyThresholdChoices{
    std::chrono::milliseconds{2000}, std::chrono::milliseconds{3000}, std::chrono::milliseconds{6000},
    std::chrono::milliseconds{12000}};

// Right at the first try, on the child's own (without Help), and within the threshold.
bool quickAndClean(const Attempt& attempt, std::chrono::milliseconds threshold);

// The first that holds: no attempt, not yet asked; a wrong answer (or none right) in the latest
// attempt, missed;
// at least 2 of the last 3 attempts right at the first try within the threshold, fluent; else slow.
// `attempts` oldest first.
FactStatus factStatus(std::span<const Attempt> attempts, std::chrono::milliseconds threshold);
inline FactStatus factStatus(const std::vector<Attempt>& attempts, std::chrono::milliseconds threshold)
{
    return factStatus(std::span<const Attempt>(attempts), threshold);
}
