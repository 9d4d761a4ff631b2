// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/UnicodeText.h"

#include <cctype>
#include <string>

// Unicode as far as the names in the tests go: "ë" and "Ë" composed and folded, ASCII folded,
// and the kinds of the invisible characters the tests type. Anything else is a visible letter
// that is its own NFC and its own fold.
class FewCharactersUnicode final : public UnicodeText
{
public:
    std::string nfc(std::string_view text) const override
    {
        std::string composed(text);
        for (const auto& [decomposed, single] : {std::pair{"e\u0308", "\u00EB"}, std::pair{"E\u0308", "\u00CB"}}) {
            for (std::size_t at = composed.find(decomposed); at != std::string::npos; at = composed.find(decomposed))
                composed.replace(at, std::string_view(decomposed).size(), single);
        }
        return composed;
    }

    std::string caseFolded(std::string_view text) const override
    {
        std::string folded;
        for (const char c : text)
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (std::size_t at = folded.find("\u00CB"); at != std::string::npos; at = folded.find("\u00CB"))
            folded.replace(at, 2, "\u00EB");
        return folded;
    }

    Kind kindOf(char32_t point) const override
    {
        if (point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029)
            return Kind::Control;
        if (point == 0xAD || (point >= 0x200B && point <= 0x200F) || (point >= 0x202A && point <= 0x202E) ||
            (point >= 0x2060 && point <= 0x2069) || point == 0xFEFF)
            return Kind::Format;
        if (point >= 0x300 && point <= 0x36F)
            return Kind::Mark;
        if (point == ' ' || point == 0xA0 || (point >= 0x2000 && point <= 0x200A) || point == 0x3000)
            return Kind::Blank;
        if (point >= 0xE000 && point <= 0xF8FF)
            return Kind::Other;
        return Kind::Visible;
    }
};
