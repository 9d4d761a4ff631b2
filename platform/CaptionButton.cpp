// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{}

bool CaptionButton::captionFitsOnOneLine() const
{
    const QRect room = captionRect();
    // Only the width is compared; the height plays no part in choosing between one line and two.
    return fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, text()).width() <= room.width();
}

bool CaptionButton::captionShowsWhole() const
{
    const QRect room = captionRect();
    // Measured with the same flags and rectangle that paintEvent draws with, so the two must
    // change together.
    const QRect needed =
        fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    return room.contains(needed);
}

void CaptionButton::paintEvent(QPaintEvent* event)
{
    if (captionFitsOnOneLine()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style still paints the button's face and state, but without its own one-line caption,
    // which would show under the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionRect(), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
}

// Asks the style for the contents area, so it follows the current style and size.
QRect CaptionButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}
