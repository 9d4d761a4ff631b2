// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PracticeStrip.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// A day's initial as the desktop writes it. The C locale (no language set at all) writes a
// weekday as its number, which reads as a date beside the dates: English then.
QString dayInitial(const QDate& date)
{
    const QLocale desktop;
    const QLocale locale = desktop.language() == QLocale::C ? QLocale(QLocale::English) : desktop;
    return locale.dayName(date.dayOfWeek(), QLocale::NarrowFormat);
}

} // namespace

PracticeStrip::PracticeStrip(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus); // a screen reader's user reaches the days in words by Tab
    // Fixed both ways, so a layout does not stretch the strip beyond its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The days must come oldest first and end with today, since painting takes the last one for today.
void PracticeStrip::showDays(std::vector<Day> days, int firstDayOfWeek)
{
    m_days = std::move(days);
    m_firstDayOfWeek = firstDayOfWeek;
    // The size hint depends on the days; the repaint is asked for separately because new days may
    // leave the size unchanged.
    updateGeometry();
    update();
}

// Sized from the type, so the strip grows with a larger type or scale as the words around it do.
int PracticeStrip::square() const
{
    return fontMetrics().height() + 4;
}

// Every column has the same width, wide enough for the square, a two-digit day number and the
// widest initial. With a widest part of 20 and an average character of 7, it is 20 + 3 + 2 = 25.
int PracticeStrip::cellWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = std::max(square(), metrics.horizontalAdvance(QLocale().toString(30)));
    for (const Day& day : m_days)
        widest = std::max(widest, metrics.horizontalAdvance(dayInitial(day.date)));
    return widest + metrics.averageCharWidth() / 2 + 2;
}

// The first day shown gets no gap, even when it begins a week.
bool PracticeStrip::startsWeek(std::size_t day) const
{
    return day > 0 && m_days[day].date.dayOfWeek() == m_firstDayOfWeek;
}

// Adds up the columns before the day, plus half a column at each week's start. With a cell of 24,
// a square of 20 and weeks from Monday, the Monday after a Saturday and Sunday starts at 24 + 24 +
// 12 = 60, and its square at 62.
QRect PracticeStrip::squareOf(std::size_t day) const
{
    const int cell = cellWidth();
    int left = 0;
    for (std::size_t i = 1; i <= day && i < m_days.size(); ++i)
        left += cell + (startsWeek(i) ? cell / 2 : 0);
    return {left + (cell - square()) / 2, fontMetrics().lineSpacing() + 2, square(), square()};
}

QSize PracticeStrip::sizeHint() const
{
    if (m_days.empty())
        return {0, 0};
    const QRect last = squareOf(m_days.size() - 1);
    // QRect's right() is the last pixel inside, hence the 1. A last square at 62 to 81 gives 82 +
    // 2 = 84, the end of its column.
    return {last.right() + 1 + (cellWidth() - square()) / 2, last.bottom() + 3 + fontMetrics().lineSpacing()};
}

void PracticeStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLocale locale;
    const QColor text = palette().windowText().color();
    const QColor filled = palette().highlight().color();
    const int lineSpacing = fontMetrics().lineSpacing();
    const int cell = cellWidth();
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const Day& day = m_days[i];
        const QRect box = squareOf(i);
        // Centred on the square, so the initial and the number line up with it.
        const QRect column(box.center().x() - cell / 2, 0, cell, height());
        painter.setPen(text);
        painter.drawText(QRect(column.left(), 0, column.width(), lineSpacing), Qt::AlignCenter, dayInitial(day.date));
        painter.drawText(QRect(column.left(), box.bottom() + 2, column.width(), lineSpacing), Qt::AlignCenter,
                         locale.toString(day.date.day()));
        const bool today = i + 1 == m_days.size();
        painter.setPen(QPen(day.practised ? filled.darker(130) : text, today ? 2.5 : 1.0));
        painter.setBrush(day.practised ? QBrush(filled) : QBrush(Qt::NoBrush));
        // Inset by 1.5 because half of today's 2.5 pen falls outside the path and would otherwise
        // spill over the square.
        painter.drawRoundedRect(QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
}

// Handles tooltips only. A day answers over its whole column, letters and number included, while
// the gap between weeks answers for none.
bool PracticeStrip::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int cell = cellWidth();
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const int middle = squareOf(i).center().x();
        // The right edge is exclusive, so neighbouring columns never both claim a pixel.
        if (help->pos().x() >= middle - cell / 2 && help->pos().x() < middle + cell / 2) {
            QToolTip::showText(help->globalPos(), m_days[i].tip, this);
            return true;
        }
    }
    QToolTip::hideText();
    // Left unaccepted, so Qt can offer the event to the parent widget.
    event->ignore();
    return true;
}
