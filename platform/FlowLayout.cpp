// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FlowLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

// Arranges controls in lines from left to right, starting a new line when the next one does not
// fit. layOut does the breaking both for measuring, where nothing moves, and for placing, so the
// height reported for a width is the height used at that width. placeLine then shares out the room
// left on a line. Both use gap, and hidden items are passed over.
FlowLayout::FlowLayout(QWidget* parent)
    : QLayout(parent)
{}

FlowLayout::~FlowLayout()
{
    // The layout owns its items and has to delete them itself.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // Gives null for an index out of range, which is how Qt's walk over a layout's items knows it
    // has reached the end.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of 0 does no harm: breaking into lines depends on the width alone.
    return layOut(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item: one to a line.
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All on one line, when there is room for it.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? gap(Qt::Horizontal) : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    layOut(rect, true);
}

int FlowLayout::layOut(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int y = area.y();
    int bottom = area.y();
    QList<QLayoutItem*> line;
    int lineWidth = 0;
    const auto endLine = [&] {
        int lineHeight = 0;
        for (const QLayoutItem* item : line)
            lineHeight = std::max(lineHeight, item->sizeHint().height());
        if (place)
            placeLine(line, QRect(area.x(), y, area.width(), lineHeight));
        // `bottom` leaves out the gap that `y` adds for a next line, so the last line has no gap
        // below it.
        bottom = y + lineHeight;
        y = bottom + gap(Qt::Vertical);
        line.clear();
        lineWidth = 0;
    };
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue; // a hidden control takes no room
        const int width = item->sizeHint().width();
        // With 100 of room, a gap of 6 and widths 40, 40 and 30, the first two take 86; the third
        // would make 122 and starts a new line. An item wider than the room still gets a line, as
        // an empty line is not ended.
        if (!line.isEmpty() && lineWidth + gap(Qt::Horizontal) + width > area.width())
            endLine();
        lineWidth += (line.isEmpty() ? 0 : gap(Qt::Horizontal)) + width;
        line.append(item);
    }
    if (!line.isEmpty())
        endLine();
    // Measured from the outer edge, so the top margin is included. With no visible items, only the
    // two margins remain.
    return bottom - rect.y() + contentsMargins().bottom();
}

void FlowLayout::placeLine(const QList<QLayoutItem*>& line, const QRect& room) const
{
    // One gap is added in advance because the loop takes one off for each item, the last included:
    // 200 of room with widths 50 and 60 and a gap of 6 leaves 206 - 56 - 66 = 84.
    int spare = room.width() + gap(Qt::Horizontal);
    int expanding = 0;
    for (const QLayoutItem* item : line) {
        spare -= item->sizeHint().width() + gap(Qt::Horizontal);
        expanding += (item->expandingDirections() & Qt::Horizontal) ? 1 : 0;
    }
    int x = room.x();
    for (QLayoutItem* item : line) {
        QSize size = item->sizeHint();
        if (expanding > 0 && spare > 0 && (item->expandingDirections() & Qt::Horizontal)) {
            // Dividing what is left by the items still to grow loses no pixel to rounding: 85
            // between two gives 42, then 43.
            const int share = spare / expanding--;
            size.rwidth() += share;
            spare -= share;
        }
        if (item->expandingDirections() & Qt::Vertical)
            size.setHeight(room.height());
        item->setGeometry(QRect(QPoint(x, room.y()), size));
        x += size.width() + gap(Qt::Horizontal);
    }
}

int FlowLayout::gap(Qt::Orientation orientation) const
{
    // The style's spacing between controls, as the other layouts of the window have it.
    const QWidget* owner = parentWidget();
    if (!owner)
        return spacing() >= 0 ? spacing() : 6;
    const QStyle::PixelMetric metric =
        orientation == Qt::Horizontal ? QStyle::PM_LayoutHorizontalSpacing : QStyle::PM_LayoutVerticalSpacing;
    const int styled = owner->style()->pixelMetric(metric, nullptr, owner);
    // A style may answer with a negative number when it has no single spacing for all controls.
    return styled >= 0 ? styled : 6;
}
