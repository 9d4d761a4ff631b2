// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/UnicodeText.h"

// Unicode's tables as Qt carries them.
class QtUnicodeText final : public UnicodeText
{
public:
    std::string nfc(std::string_view text) const override;
    std::string caseFolded(std::string_view text) const override;
    Kind kindOf(char32_t point) const override;
};
