#include "platform/LocaleNumberConverter.h"

#include <QString>

#include <cmath>

LocaleNumberConverter::LocaleNumberConverter(QLocale locale)
    : m_locale(std::move(locale))
{}

std::optional<double> LocaleNumberConverter::toNumber(std::string_view text) const
{
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    bool ok = false;
    const double number = m_locale.toDouble(typed, &ok);
    // Infinities and NaN are no answer to a sum, and overflowing texts are no number at all.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}
