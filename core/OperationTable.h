// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Wording.h"

#include <cstdint>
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
    bool offersOrder; // addition and multiplication may go in order; the others are always random
    double (*apply)(double a, double b);

    std::int16_t topNumber(Level level) const { return level == Level::Old ? oldTopNumber : youngTopNumber; }
    Words levelCaption(Level level) const { return level == Level::Old ? oldCaption : youngCaption; }
};

// The operation with this exact token, or nullptr when nothing (or something unknown) was chosen.
const Operation* findOperation(std::string_view token);
// The operation shown with this sign, or nullptr.
const Operation* findOperationBySign(std::string_view sign);
