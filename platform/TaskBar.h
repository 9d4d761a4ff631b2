// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

// Some windows show no button in the task bar. Each system has its own way to say so, and its
// own form of these two functions (linux/, win/).

// The kind of window that stays off the task bar.
Qt::WindowType offTaskBarWindowType();

// Gives a window of that kind whatever else the system needs to keep it off the task bar.
void keepOffTaskBar(QWidget& window);
