// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/class/ClassStanding.h"

#include <QTableWidget>

#include <string_view>

class Wording;

// The class's standing in one operation, for the teacher: a row for each child, named in the
// row's header, with the day the child last practised, the minutes practised this week and the
// latest times tables check's score, then a cell for each table holding how many of its facts
// are fluent, coloured by their share on a scale that reads alike for colour-blind eyes. A table
// view, so the arrow keys move over the cells and a screen reader reads each by its name ("Leo,
// 7 times table: 9 of 18 fluent"). Enter or a double click on a child's row asks for that
// child's own grids.
class ClassHeatMap final : public QTableWidget
{
    Q_OBJECT

public:
    explicit ClassHeatMap(QWidget* parent = nullptr);

    void showStanding(const ClassStanding& standing, std::string_view operation, const Wording& wording);
    // The child of a row, or 0 for none.
    PlayerId childAt(int row) const;

signals:
    void childActivated(PlayerId child);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activate(const QModelIndex& index);
    QTableWidgetItem* tableItem(const ChildStanding& child, std::string_view operation, const TableStanding& table,
                                const Wording& wording) const;

    std::vector<PlayerId> m_children;
};
