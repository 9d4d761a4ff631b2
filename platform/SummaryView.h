// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

struct PracticeSummary;
class PracticeStrip;
class QLabel;
class Wording;

// The summary a parent reads first, above the grids: the last 14 days as a calendar strip, the
// days and time practised, each operation practised with its fluent facts now and two weeks
// before, and the facts to practise next. Every part is named for a screen reader by its words.
class SummaryView final : public QWidget
{
    Q_OBJECT

public:
    explicit SummaryView(QWidget* parent = nullptr);

    // `firstDayOfWeek` as the desktop starts a week: 1 Monday ... 7 Sunday.
    void showSummary(const PracticeSummary& summary, const Wording& wording, int firstDayOfWeek);
    // Nothing shown: the record could not be read.
    void clear();

private:
    PracticeStrip* strPractice = nullptr;
    QLabel* lblPractised = nullptr;
    QLabel* lblGrowth = nullptr;
    QLabel* lblNext = nullptr;
};
