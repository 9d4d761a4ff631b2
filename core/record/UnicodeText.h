// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the core needs to know of Unicode beyond UTF-8. It carries no tables of its own: the
// platform answers from its text library, tests from a few characters of their own.
class UnicodeText
{
public:
    // Unicode's general categories, as far as a name cares.
    enum class Kind {
        Visible, // letters, digits, punctuation, symbols
        Blank,   // space separators
        Mark,    // combining marks: visible only on another character
        Format,  // invisible yet active: zero-width space, byte-order mark, direction overrides
        Control, // control characters and line or paragraph separators
        Other,   // private use, unassigned
    };

    virtual ~UnicodeText() = default;
    // The text (UTF-8) in Normalization Form C, so one look has one spelling.
    virtual std::string nfc(std::string_view text) const = 0;
    // The text (UTF-8) case-folded as Unicode does it (at least its one-for-one folding: Qt
    // leaves "ß" as it is), so "Mia" and "MIA" fold alike.
    virtual std::string caseFolded(std::string_view text) const = 0;
    virtual Kind kindOf(char32_t point) const = 0;
};
