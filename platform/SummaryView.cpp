// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SummaryView.h"

#include "core/report/PracticeSummary.h"
#include "platform/PracticeStrip.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shows a practice summary as a strip of days above three labels. The constructor builds the
// widgets once, and showSummary and clear then only fill or empty them, so either can be called
// again in any order. showSummary goes through the days once, making the strip's entries and the
// list of practised dates for a screen reader together, and has the rest of the summary put into
// words with the Wording it is given.
QLabel* summaryLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Plain text, so that a "<" in the words is shown as it is and not taken for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QDate dateOf(std::int64_t day)
{
    // Day 0 is 1 January 1970 itself, and day 31 is 1 February 1970.
    return QDate(1970, 1, 1).addDays(day);
}

} // namespace

SummaryView::SummaryView(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("The last two weeks", "the summary above Progress, named for a screen reader"));
    strPractice = new PracticeStrip(this);
    strPractice->setObjectName(u"strPractice"_s);
    lblPractised = summaryLabel(u"lblPractised"_s, this);
    lblGrowth = summaryLabel(u"lblGrowth"_s, this);
    lblNext = summaryLabel(u"lblNext"_s, this);
    // The strip above the words, so the words have the window's width at any type size.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(strPractice, 0, Qt::AlignLeft);
    for (QLabel* label : {lblPractised, lblGrowth, lblNext})
        column->addWidget(label);
}

void SummaryView::showSummary(const PracticeSummary& summary, const Wording& wording, int firstDayOfWeek)
{
    const QLocale locale;
    std::vector<PracticeStrip::Day> days;
    QStringList practised;
    for (const PracticeDay& day : summary.days) {
        const QDate date = dateOf(day.day);
        const QString when = locale.toString(date, QLocale::LongFormat);
        const bool any = day.time.count() > 0;
        if (any)
            practised << when;
        days.push_back(
            {date, any,
             any ? tr("%1: %2", "a day of the calendar strip: %1 the date, %2 the time practised, \"25 minutes\"")
                       .arg(when, QString::fromStdString(practisedTimeText(day.time, wording)))
                 : tr("%1: not practised", "a day of the calendar strip: %1 the date").arg(when)});
    }
    strPractice->showDays(std::move(days), firstDayOfWeek);
    // Brings the strip back after clear, which hides it.
    strPractice->show();
    // The dates are joined with semicolons because a long date can have commas of its own.
    // daysPractised fills %n and chooses the plural form, while the dates listed are those the
    // loop found with a time above zero.
    strPractice->setAccessibleName(summary.daysPractised == 0
                                       ? QString::fromStdString(wording.text(Words::SummaryNotPractised))
                                       : tr("Practised on %n of the last 14 days: %1",
                                            "the calendar strip read aloud: %1 the days, \"Monday, "
                                            "1 December 2026; Tuesday, 2 December 2026\"",
                                            summary.daysPractised)
                                             .arg(practised.join(u"; "_s)));

    lblPractised->setText(QString::fromStdString(practisedDaysText(summary, wording)));
    QStringList growth;
    for (const OperationGrowth& operation : summary.operations)
        growth << QString::fromStdString(growthText(operation, wording));
    lblGrowth->setText(growth.join(u'\n'));
    // Hidden when there is no line to show, since an empty label would still take up room in the
    // column.
    lblGrowth->setVisible(!growth.isEmpty());
    // Nothing to say about what comes next before anything was practised.
    lblNext->setText(QString::fromStdString(nextToPractiseText(summary, wording)));
    lblNext->setVisible(!summary.operations.empty());
}

void SummaryView::clear()
{
    strPractice->showDays({}, 1);
    strPractice->hide();
    for (QLabel* label : {lblPractised, lblGrowth, lblNext})
        label->clear();
}
