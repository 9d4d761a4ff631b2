// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <limits>

// Reads leading blanks, one optional sign and then digits, stopping at the first other character:
// " -12x" gives -12, and "abc" gives 0.
std::int16_t valueOf(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';

    // Clamped as it grows, so no text of digits, however long, overflows.
    constexpr long limit = std::numeric_limits<std::int16_t>::max() + 1L;
    long magnitude = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));

    // The limit is 32768, which only a negative number may reach; "40000" becomes 32767 and
    // "-40000" becomes -32768.
    const long value = negative ? -magnitude : std::min(magnitude, limit - 1);
    return static_cast<std::int16_t>(value);
}

std::string integerText(int value)
{
    return std::to_string(value);
}
