// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/Fact.h"

#include <string>

// The part of a check a question belongs to.
enum class CheckPart { Practice, Check };

// What shows between two questions: nothing asked, the answer box empty; before the first
// question of each part, the part's announcement.
enum class CheckPause { PracticeBegins, Between, CheckBegins };

// What the check sequencer sees of the check's window.
class CheckFace
{
public:
    virtual ~CheckFace() = default;

    // What the child has typed so far.
    virtual std::string answerText() const = 0;
    // A question shows with an empty answer box: the `number`th of the `count` of its part.
    virtual void showQuestion(const Fact& fact, CheckPart part, int number, int count) = 0;
    virtual void showPause(CheckPause pause) = 0;
    // Every question is answered: the result shows.
    virtual void finish() = 0;
};
