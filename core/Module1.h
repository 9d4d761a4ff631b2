#pragma once

// The drill core: everything the program decides, free of any window.
//
//  - Module1 (this file): AppState, the one record the screens share, its tokens and reset
//    points, and PickIndex, the random position of the next draw.
//  - OperationTable: the four operations with their signs, level captions and ranges.
//  - NumberPool: filling the pool and taking a drawn number out of it.
//  - DrillSequencer: the drill screen's logic; it sets questions and judges answers and
//    reaches the screen only through DrillFace.
//  - ClockText, ResultText: the running clock and the results message.
//  - SpokenText: the question and the clock in words, for screen readers.
//  - Wording: the words all these texts are made of, in English unless the platform layer
//    hands in the user's language; LanguageChoice picks that language.
//
// Time, random numbers and the reading of typed numbers come in through Clock, RandomSource
// and NumberConverter, which the platform layer implements and tests replace.

#include "core/BoundedArray.h"
#include "core/Clock.h"

#include <cstdint>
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
};

// The moments at which the screens reset their share of the state.
void clearChoices(AppState& state); // the choice screen loads
void beginSetup(AppState& state);   // a setup screen loads

// A position from 1 to the pool's upper bound, each equally likely. The pool must not be empty.
std::int16_t PickIndex(const AppState& state, RandomSource& random);
