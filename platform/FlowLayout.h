// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in lines, left to right, as words in a paragraph: as many to a line as the
// width holds, the next line below. So a row of small controls fits a narrow window or a large
// type by taking another line instead of cutting anything. An item that expands sideways shares
// the room its line leaves over, and one that expands upwards takes the height of its line, as in
// a row of a box layout.
class FlowLayout final : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `place` is false); the height they take.
    int layOut(const QRect& rect, bool place) const;
    void placeLine(const QList<QLayoutItem*>& line, const QRect& room) const;
    int gap(Qt::Orientation orientation) const;

    QList<QLayoutItem*> m_items;
};
