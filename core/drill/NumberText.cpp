// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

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

    const long value = negative ? -magnitude : std::min(magnitude, limit - 1);
    return static_cast<std::int16_t>(value);
}

std::string integerText(int value)
{
    return std::to_string(value);
}

std::string decimalText(double value, int decimals)
{
    // Room for the largest double written out in full: a sign, 309 digits, a point and the decimals.
    std::string text(std::numeric_limits<double>::max_exponent10 + 3 + static_cast<std::size_t>(decimals), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}
