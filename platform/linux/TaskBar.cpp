// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TaskBar.h"

// Desktops on X11 and Wayland leave tool windows out of their task bars.
Qt::WindowType offTaskBarWindowType()
{
    return Qt::Tool;
}

void keepOffTaskBar(QWidget&) {}
