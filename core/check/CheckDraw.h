// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/Fact.h"

#include <vector>

class RandomSource;

// The questions of one times tables check: a few practice questions, then the check's own.
struct CheckDraw
{
    std::vector<Fact> practice;  // checkPracticeQuestions
    std::vector<Fact> questions; // checkQuestions
};

// The practice questions a check begins with; they are neither recorded nor scored.
inline constexpr int checkPracticeQuestions = 3;

// The smallest and largest number a check multiplies.
inline constexpr int checkLowestTable = 2;
inline constexpr int checkHighestTable = 12;

// How much likelier a fact is drawn for each of its two numbers from the 6, 7, 8, 9 or 12
// table, the ones children find hardest: 7 × 8 is four times as likely as 3 × 5, 7 × 5 twice.
inline constexpr int checkHardTableWeight = 2;
bool checkHardTable(int table);

// Draws a check: every fact a × b with a and b from 2 to 12 (the table of 1 is not asked: its
// answers say nothing of what a child knows), each at most once and never with its reverse (7 × 8
// and 8 × 7 are one fact to a check), weighted as above. The practice facts are drawn the same
// way and are none of the check's. Which number comes first is drawn too.
CheckDraw drawCheck(RandomSource& random);
