// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <cstddef>
#include <vector>

// The line through a chart's points in their order, and a dot at each, in the colour of the
// report's charts. `Point` has the place in `x` and `y`.
template <typename Point> void paintMarkedLine(QPainter& painter, const std::vector<Point>& points)
{
    const QColor colour(0x1f, 0x5f, 0xa8);
    painter.setPen(QPen(colour, 2));
    for (std::size_t i = 1; i < points.size(); ++i)
        painter.drawLine(QPointF(points[i - 1].x, points[i - 1].y), QPointF(points[i].x, points[i].y));
    painter.setBrush(colour);
    for (const Point& point : points)
        painter.drawEllipse(QPointF(point.x, point.y), 3.5, 3.5);
}
