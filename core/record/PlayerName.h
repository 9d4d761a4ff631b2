// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/UnicodeText.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t shortestPlayerName = 1;
inline constexpr std::size_t longestPlayerName = 40;

// A player's name as it is kept: `typed` without the blanks at either end, when that is 1 to 40
// characters (Unicode code points of UTF-8 text) with no control characters; else nothing.
std::optional<std::string> playerName(std::string_view typed);

// A player's name that cannot pass for another one.
struct PlayerName
{
    std::string text; // as kept and shown: in NFC, without the blanks at either end
    std::string key;  // the same for every name that differs only in case or spelling

    bool operator==(const PlayerName&) const = default;
};

// What two names that look alike share: the name case-folded, in NFC.
std::string nameKey(std::string_view name, const UnicodeText& unicode);

// `typed` as a name: the rule above on its NFC form, with at least one visible character and no
// format character (U+200B, U+FEFF, U+202E: they hide, or turn the text around); else nothing.
std::optional<PlayerName> playerName(std::string_view typed, const UnicodeText& unicode);
