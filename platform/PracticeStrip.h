// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <vector>

// Days as a parent reads a calendar: a row of small squares, the oldest first, each filled when
// the child practised that day, with the weekday's initial above it and the day of the month
// below; a gap before the first day of each week, and today's square outlined more strongly.
// Each day's date and time practised is its tooltip; the strip's accessible name says it all in
// words, and Tab reaches it, as it reaches the chart.
class PracticeStrip final : public QWidget
{
    Q_OBJECT

public:
    struct Day
    {
        QDate date;
        bool practised = false;
        QString tip; // the day and its time, in words
    };

    explicit PracticeStrip(QWidget* parent = nullptr);

    // `firstDayOfWeek` as Qt numbers the weekdays: 1 Monday ... 7 Sunday.
    void showDays(std::vector<Day> days, int firstDayOfWeek);
    const std::vector<Day>& days() const { return m_days; }
    // Where a day's square is drawn; its initial is above it, its number below.
    QRect squareOf(std::size_t day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int square() const;
    int cellWidth() const;
    // Whether a gap sets the day apart from the one before: the first day of a week.
    bool startsWeek(std::size_t day) const;

    std::vector<Day> m_days;
    int m_firstDayOfWeek = 1;
};
