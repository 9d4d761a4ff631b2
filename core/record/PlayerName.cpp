// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/PlayerName.h"

#include <cstdint>

namespace {

// The code points of `text`, or nothing when it is not well-formed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included): such a name could not be shown or compared.
std::optional<std::u32string> codePoints(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

bool isBlank(char32_t point)
{
    return point == U' ' || point == U'\t' || point == U'\u00A0' || point == U'\u3000' ||
           (point >= U'\u2000' && point <= U'\u200A') || point == U'\u202F' || point == U'\u205F';
}

} // namespace

std::optional<std::string> playerName(std::string_view typed)
{
    const std::optional<std::u32string> points = codePoints(typed);
    if (!points)
        return std::nullopt;
    std::size_t first = 0;
    std::size_t last = points->size();
    while (first < last && isBlank((*points)[first]))
        ++first;
    while (last > first && isBlank((*points)[last - 1]))
        --last;
    const std::size_t length = last - first;
    if (length < shortestPlayerName || length > longestPlayerName)
        return std::nullopt;
    for (std::size_t i = first; i < last; ++i) {
        if (isControl((*points)[i]))
            return std::nullopt;
    }
    // The blanks are cut from the bytes: every blank above is a whole UTF-8 sequence, so the
    // byte offsets follow from the code points' lengths.
    auto bytes = [](char32_t point) -> std::size_t {
        return point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    };
    std::size_t begin = 0;
    for (std::size_t i = 0; i < first; ++i)
        begin += bytes((*points)[i]);
    std::size_t size = 0;
    for (std::size_t i = first; i < last; ++i)
        size += bytes((*points)[i]);
    return std::string(typed.substr(begin, size));
}

std::optional<PlayerName> playerName(std::string_view typed, const UnicodeText& unicode)
{
    const std::optional<std::string> text = playerName(unicode.nfc(typed));
    if (!text)
        return std::nullopt;
    bool visible = false;
    for (const char32_t point : codePoints(*text).value_or(std::u32string())) {
        const UnicodeText::Kind kind = unicode.kindOf(point);
        if (kind == UnicodeText::Kind::Format || kind == UnicodeText::Kind::Control)
            return std::nullopt;
        visible = visible || kind == UnicodeText::Kind::Visible;
    }
    if (!visible)
        return std::nullopt;
    return PlayerName{*text, nameKey(*text, unicode)};
}

std::string nameKey(std::string_view name, const UnicodeText& unicode)
{
    // Folding may undo a composition (a letter can fold to two), so the folded text is composed again.
    return unicode.nfc(unicode.caseFolded(unicode.nfc(name)));
}
