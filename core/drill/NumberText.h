// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The question's numbers live as label texts and are read back whenever they are needed.

// The whole number a text starts with (after blanks, with an optional sign); 0 when there is none.
std::int16_t valueOf(std::string_view text);

// A plain decimal text: no blanks, no point.
std::string integerText(int value);

// A number written for a machine (SVG, CSV): a point and exactly `decimals` digits after it,
// whatever the C library's locale says, since a reader of the file knows no locale.
std::string decimalText(double value, int decimals);
