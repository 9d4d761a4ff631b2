// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

struct DrillSummary;

// The chart of a table's drill times, painted from the core's geometry at the widget's size.
// Its accessible description is the chart in words.
class DrillChartView final : public QWidget
{
    Q_OBJECT

public:
    explicit DrillChartView(QWidget* parent = nullptr);
    ~DrillChartView() override;

    // The drills oldest first (chartDrills), and the chart in words.
    void showDrills(std::vector<DrillSummary> drills, const QString& summary);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DrillSummary> m_drills;
};
