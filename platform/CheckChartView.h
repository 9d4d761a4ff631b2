// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <vector>

struct CheckScore;

// The chart of a child's times tables check scores, painted from the core's geometry at the
// widget's size, its axes in words. Its accessible name is the latest scores in words.
class CheckChartView final : public QWidget
{
    Q_OBJECT

public:
    explicit CheckChartView(QWidget* parent = nullptr);
    ~CheckChartView() override;

    // The scores oldest first (checkScores); their axes' words, and the scores in words.
    void showScores(std::vector<CheckScore> scores, const QString& scoreAxis, const QString& dayAxis,
                    const QString& words);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CheckScore> m_scores;
    QString m_scoreAxis;
    QString m_dayAxis;
};
