// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TimeBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

TimeBar::TimeBar(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimeBar::setShare(double share)
{
    share = std::clamp(share, 0.0, 1.0);
    if (share == m_share)
        return;
    m_share = share;
    update();
}

QSize TimeBar::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 12, line};
}

void TimeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = whole.height() / 2;
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(whole, radius, radius);
    // Fractions of a pixel drawn smooth, so the bar glides rather than steps.
    if (m_share > 0) {
        QRectF left = whole;
        left.setWidth(whole.width() * m_share);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawRoundedRect(left, std::min(radius, left.width() / 2), radius);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TimeBar::focusInEvent(QFocusEvent* event)
{
    // Before the focus is announced, so the screen reader reads the time as it is now.
    emit focused();
    QWidget::focusInEvent(event);
}
