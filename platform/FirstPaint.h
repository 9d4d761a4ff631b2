// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs `then` from the event loop once `window` has been painted for the first time: work that
// can wait does not hold up the first sight of the program.
void afterFirstPaint(QWidget* window, std::function<void()> then);
