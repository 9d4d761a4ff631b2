// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CheckChartView.h"

#include "core/check/CheckScore.h"
#include "core/report/CheckChart.h"
#include "platform/LocalTimeZone.h"
#include "platform/MarkedLine.h"

#include <QDate>
#include <QLocale>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

// The margins in lines of the widget's type, so that a larger type still fits its labels.
CheckChartMargins marginsFor(const QFontMetricsF& metrics)
{
    const double line = metrics.height();
    // The third and fourth margins grow with the type: at a line height of 16 they are 8 and 40
    // pixels.
    return {metrics.horizontalAdvance(u"25"_s) + 2 * line, 16, line / 2, 2.5 * line};
}

// Days are counted from 1 January 1970, which is day 0. The chart calls this for its day labels.
std::string shortDay(std::int64_t day)
{
    return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::ShortFormat).toStdString();
}

} // namespace

CheckChartView::CheckChartView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus); // a screen reader's user reaches the scores in words by Tab
}

// Defined here because the header only declares CheckScore, and destroying the vector needs the
// whole type.
CheckChartView::~CheckChartView() = default;

void CheckChartView::showScores(std::vector<CheckScore> scores, const QString& scoreAxis, const QString& dayAxis,
                                const QString& words)
{
    m_scores = std::move(scores);
    m_scoreAxis = scoreAxis;
    m_dayAxis = dayAxis;
    setAccessibleName(words);
    setToolTip(words);
    // Only asks for a repaint; the chart's geometry is worked out from the stored scores when
    // paintEvent runs.
    update();
}

QSize CheckChartView::sizeHint() const
{
    const double line = QFontMetricsF(font()).height();
    // At a line height of 16 this is 384 by 160 pixels, and the minimum below is 192 by 112.
    return QSize(static_cast<int>(24 * line), static_cast<int>(10 * line));
}

QSize CheckChartView::minimumSizeHint() const
{
    const double line = QFontMetricsF(font()).height();
    return QSize(static_cast<int>(12 * line), static_cast<int>(7 * line));
}

// Nothing is kept from one painting to the next, so a new size, font or palette takes effect at
// the next repaint.
void CheckChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFontMetricsF metrics(font());
    // The width of a sample day label plus one line of space. It goes to checkChart and is also
    // the width of each label's box below.
    const double gap = metrics.horizontalAdvance(QString::fromStdString(shortDay(0))) + metrics.height();
    const CheckChart chart =
        checkChart(m_scores, width(), height(), LocalTimeZone(), shortDay, gap, marginsFor(metrics));
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().text().color();
    const double line = metrics.height();

    // The pale grid goes down first, so that the axes, labels and scores lie over it.
    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (const ChartTick& tick : chart.scoreTicks)
        painter.drawLine(QPointF(chart.plotLeft, tick.at), QPointF(chart.plotRight, tick.at));
    painter.setPen(text);
    for (const ChartTick& tick : chart.scoreTicks) {
        painter.drawText(QRectF(0, tick.at - line / 2, chart.plotLeft - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(tick.label));
    }
    for (const ChartTick& tick : chart.dayTicks) {
        painter.drawLine(QPointF(tick.at, chart.plotBottom), QPointF(tick.at, chart.plotBottom + 4));
        // The label is centred where dayLabelCentre says, while the mark above it stays at the
        // tick itself.
        painter.drawText(QRectF(dayLabelCentre(chart, tick) - gap / 2, chart.plotBottom + 4, gap, line),
                         Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(tick.label));
    }
    painter.drawLine(QPointF(chart.plotLeft, chart.plotBottom), QPointF(chart.plotRight, chart.plotBottom));
    painter.drawLine(QPointF(chart.plotLeft, chart.plotTop), QPointF(chart.plotLeft, chart.plotBottom));
    // This row ends 2 pixels above the chart's lower edge and the day labels start 4 pixels below
    // the plot, so the two rows need two lines and 6 pixels between them.
    painter.drawText(QRectF(chart.plotLeft, chart.height - line - 2, chart.plotRight - chart.plotLeft, line),
                     Qt::AlignHCenter | Qt::AlignVCenter, m_dayAxis);
    // The score's words up the left edge, read from the bottom.
    painter.save();
    // After the move and the turn, x runs up the edge from the plot's bottom, so the box is as
    // wide as the plot is high, and longer words are cut with an ellipsis.
    painter.translate(2, chart.plotBottom);
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, chart.plotBottom - chart.plotTop, line), Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(m_scoreAxis, Qt::ElideRight, chart.plotBottom - chart.plotTop));
    // The points are in the widget's own coordinates, so the turn must be undone before they are
    // painted.
    painter.restore();

    paintMarkedLine(painter, chart.points);
}
