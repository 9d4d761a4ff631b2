// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/Calculator.h"

#include "platform/os/linux/PathSearch.h"

// The desktops' own calculators first, the bare X11 one last.
std::string findCalculator()
{
    return findOnPath({"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"});
}
