// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Module1: AppState, the one record the screens share, its tokens and reset points, and
// PickIndex, the random position of the next draw. The rest of the core is listed, room by room,
// in core/CMakeLists.txt.

#include "core/drill/BoundedArray.h"
#include "core/drill/Clock.h"
#include "core/drill/MissedFacts.h"
#include "core/record/ProgressRecord.h"
#include "core/review/Growth.h"
#include "core/review/Review.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

class RandomSource;

// Choices travel between screens as these exact, case-sensitive texts.
namespace Tokens {
inline constexpr std::string_view Add = "add";
inline constexpr std::string_view Subtract = "subtract";
inline constexpr std::string_view Multiply = "multiply";
inline constexpr std::string_view Divide = "divide";
inline constexpr std::string_view InOrder = "InOrder";
inline constexpr std::string_view RandomSmall = "RandomSmall";
// The times tables check's order: its own draw, and its own window.
inline constexpr std::string_view TablesCheck = "TablesCheck";
inline constexpr std::string_view GoBack = "GoBack";
} // namespace Tokens

struct AppState
{
    std::int16_t TopNumber = 0;
    Moment StartTime{}; // when Start was pressed on a setup screen
    Span ElapsedTime{}; // from StartTime to the results screen
    std::string ResultText;
    std::int16_t ExtraTries = 0;
    std::int16_t PoolSize = 0;
    BoundedArray Pool;
    BoundedArray PoolScratch;
    std::int16_t ScratchCount = 0;
    std::int16_t QuestionNo = 0;
    std::string OrderMode;
    std::string Operation;
    std::string BackFlag;
    MissedFacts Misses;                           // of the drill or practice round under way, or of the last one
    MissedFacts PracticeFacts;                    // what a practice round asks; empty for a drill of the tables
    DrillKind PracticeKind = DrillKind::Practice; // a round of PracticeFacts: practice, or a review in their order
    Player CurrentPlayer;                         // who is playing; id 0 before the record is open
    std::set<PlayerId> ReviewOfferedTo;           // whose review has had its one chance to greet them this run
    ReviewRound TodaysReview;                     // what the greeting offers, read when it was offered
    Growth LastGrowth;                            // what the last drill or review grew, beneath its results
};

// The moments at which the screens reset their share of the state.
void clearChoices(AppState& state); // the choice screen loads
void beginSetup(AppState& state);   // a setup screen loads
// Practise These is pressed at `now`: the last misses become the questions of a round with a
// record, a count of extra tries and a time of its own.
void beginPractice(AppState& state, Moment now);
// Review Them is pressed at `now`: the round's facts are asked in its order, as a review of its
// operation. The round must hold facts.
void beginReview(AppState& state, const ReviewRound& round, Moment now);

// A position from 1 to the pool's upper bound, each equally likely. The pool must not be empty.
std::int16_t PickIndex(const AppState& state, RandomSource& random);
