// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Windows hands out its texts in UTF-16; the program keeps them in UTF-8.
std::string utf8(const wchar_t* text);
