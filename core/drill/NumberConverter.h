// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// Reads what the child typed as a number, the way the user's locale writes numbers.
class NumberConverter
{
public:
    virtual ~NumberConverter() = default;
    // Empty when the text is not a finite number.
    virtual std::optional<double> toNumber(std::string_view text) const = 0;
};
