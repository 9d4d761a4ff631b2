// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/words/Wording.h"

// The core's words in the language of the installed translation (see Translation), through
// Qt's translations; the core's own English where no translation has them. Dates follow the
// desktop's locale.
class TranslatedWording final : public Wording
{
public:
    std::string text(Words words) const override;
    std::string counted(Words words, long long count) const override;
    // The day as the desktop's language writes a date in full, without the time: a parent reads it.
    std::string dayText(std::int64_t day) const override;
};
