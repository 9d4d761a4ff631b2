// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocaleNumberConverter.h"

#include <QString>

#include <cmath>

LocaleNumberConverter::LocaleNumberConverter(QLocale locale)
    : m_locale(std::move(locale))
{}

namespace {

// Marks that only steer the direction of text. Arabic, Persian and Hebrew write one before a
// number's sign, and the toolkit does not read its own signed numbers back with it.
bool isDirectionMark(QChar c)
{
    const char16_t code = c.unicode();
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

} // namespace

std::optional<double> LocaleNumberConverter::toNumber(std::string_view text) const
{
    QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    typed.removeIf(isDirectionMark);
    typed = typed.trimmed();
    bool ok = false;
    const double number = m_locale.toDouble(typed, &ok);
    // Infinities and NaN are no answer to a sum, and overflowing texts are no number at all.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}
