// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/NumberConverter.h"

#include <QLocale>

// Reads numbers as the user's locale writes them, with blanks around them allowed.
class LocaleNumberConverter final : public NumberConverter
{
public:
    explicit LocaleNumberConverter(QLocale locale = QLocale::system());
    std::optional<double> toNumber(std::string_view text) const override;

private:
    QLocale m_locale;
};
