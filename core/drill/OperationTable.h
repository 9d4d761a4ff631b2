// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/words/Wording.h"

#include <cstdint>
#include <span>
#include <string_view>

enum class Level { Young, Old };

struct Operation
{
    std::string_view token;
    std::string_view choiceCaption;
    std::string_view sign;
    Words spokenQuestion; // what a screen reader says for a question: "%1 times %2"
    Words youngCaption;
    Words oldCaption;
    std::int16_t youngTopNumber;
    std::int16_t oldTopNumber;
    // Subtraction and division draw the answer and build the question around it ("12 / 4" from
    // 3 in the table of 4); addition and multiplication draw the second number.
    bool drawsAnswers;
    double (*apply)(double a, double b);

    std::int16_t topNumber(Level level) const { return level == Level::Old ? oldTopNumber : youngTopNumber; }
    Words levelCaption(Level level) const { return level == Level::Old ? oldCaption : youngCaption; }
    // Going in order walks the second number through each table, so only an operation that
    // draws it can go in order; the others are always random.
    bool offersOrder() const { return !drawsAnswers; }
};

// Every operation, in the choice screen's order, which the grids, the report and the review follow.
std::span<const Operation> allOperations();

// The operation with this exact token, or nullptr when nothing (or something unknown) was chosen.
const Operation* findOperation(std::string_view token);
// The operation shown with this sign, or nullptr.
const Operation* findOperationBySign(std::string_view sign);
