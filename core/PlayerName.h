// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t shortestPlayerName = 1;
inline constexpr std::size_t longestPlayerName = 40;

// A player's name as it is kept: `typed` without the blanks at either end, when that is 1 to 40
// characters (Unicode code points of UTF-8 text) with no control characters; else nothing.
std::optional<std::string> playerName(std::string_view typed);
