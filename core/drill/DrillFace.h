// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the drill sequencer sees of the drill screen: four texts, the answer's selection,
// a warning box and the way out to the results.
class DrillFace
{
public:
    enum class Item { ValueA, Sign, ValueB, Answer };

    virtual ~DrillFace() = default;

    virtual std::string text(Item item) const = 0;
    virtual void setText(Item item, const std::string& text) = 0;
    virtual void selectWholeAnswer() = 0;
    // Modal: returns once the child has dismissed it.
    virtual void showWarning(const std::string& message) = 0;
    // Shows the results and closes the drill screen.
    virtual void finish() = 0;
};
