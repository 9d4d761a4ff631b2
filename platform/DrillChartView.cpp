// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DrillChartView.h"

#include "core/record/ProgressRecord.h"
#include "core/report/DrillChart.h"
#include "platform/LocalTimeZone.h"
#include "platform/MarkedLine.h"

#include <QPainter>
#include <QPainterPath>

// Keeps a copy of the drills and draws them anew at each paint: grid lines, labels and axes first,
// then the marked line over them. showDrills replaces the data and the words together, so that the
// picture and its description agree.
DrillChartView::DrillChartView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus); // a screen reader's user reaches the description by Tab
}

// Defined here because the header only declares DrillSummary, and destroying the vector needs the
// whole type.
DrillChartView::~DrillChartView() = default;

void DrillChartView::showDrills(std::vector<DrillSummary> drills, const QString& summary)
{
    m_drills = std::move(drills);
    setAccessibleDescription(summary);
    setToolTip(summary);
    update();
}

void DrillChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // Worked out from the current size at each paint, so a resized widget needs no other handling.
    const ChartGeometry chart = chartGeometry(m_drills, width(), height(), LocalTimeZone());
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().text().color();

    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (const ChartTick& tick : chart.timeTicks)
        painter.drawLine(QPointF(chart.plotLeft, tick.at), QPointF(chart.plotRight, tick.at));
    painter.setPen(text);
    for (const ChartTick& tick : chart.timeTicks) {
        // A box 20 high centred on the tick: a tick at 100 has its label between 90 and 110,
        // ending 4 short of the axis.
        painter.drawText(QRectF(0, tick.at - 10, chart.plotLeft - 4, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(tick.label));
    }
    for (const ChartTick& tick : chart.dateTicks) {
        painter.drawLine(QPointF(tick.at, chart.plotBottom), QPointF(tick.at, chart.plotBottom + 4));
        // The label is centred under its tick: one at 200 has from 150 to 250.
        painter.drawText(QRectF(tick.at - 50, chart.plotBottom + 4, 100, chart.height - chart.plotBottom - 4),
                         Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(tick.label));
    }
    painter.drawLine(QPointF(chart.plotLeft, chart.plotBottom), QPointF(chart.plotRight, chart.plotBottom));
    painter.drawLine(QPointF(chart.plotLeft, chart.plotTop), QPointF(chart.plotLeft, chart.plotBottom));

    paintMarkedLine(painter, chart.points);
}
