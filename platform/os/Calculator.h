// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The calculator that Help starts, or the empty text when the system has none.
std::string findCalculator();
