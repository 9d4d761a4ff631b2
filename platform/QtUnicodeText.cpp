// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtUnicodeText.h"

#include <QString>

namespace {

// Answers questions about Unicode text with Qt's QString and QChar. Both text conversions take one
// path: the UTF-8 bytes are decoded to a QString here, converted, and encoded back to UTF-8.
// kindOf skips that step, since it takes a single code point.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string QtUnicodeText::nfc(std::string_view text) const
{
    return fromUtf8(text).normalized(QString::NormalizationForm_C).toStdString();
}

std::string QtUnicodeText::caseFolded(std::string_view text) const
{
    return fromUtf8(text).toCaseFolded().toStdString();
}

UnicodeText::Kind QtUnicodeText::kindOf(char32_t point) const
{
    switch (QChar::category(point)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return Kind::Mark;
    case QChar::Separator_Space:
        return Kind::Blank;
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return Kind::Control;
    case QChar::Other_Format:
        return Kind::Format;
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return Kind::Other;
    // Letters, digits, punctuation and symbols end here: 'a' and '+' are Visible.
    default:
        return Kind::Visible;
    }
}
