// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/ChosenTables.h"

#include <QTableWidget>

struct FluencyGrid;
struct GridCell;
class Wording;

// The fluency grid of one operation: a cell a fact, coloured by its standing and marked so the
// standing shows without colour too; a fact due for review today has its mark in bold with the
// due mark after it, and the tooltip of one that comes back later tells the day. Facts outside
// the tables set for the child are dimmed, and so are the headers of the tables not set. A table
// view, so the arrow keys move over the cells and a screen reader reads each by its name
// ("7 times 8: slow, due today", "3 times 4: fluent, not set").
class FactGridTable final : public QTableWidget
{
    Q_OBJECT

public:
    explicit FactGridTable(QWidget* parent = nullptr);

    // `tables` as set for the child: none means all.
    void showGrid(const FluencyGrid& grid, const Wording& wording, const TableSet& tables = {});

    // How a fact or a header of a table not set is drawn: its colour faded, its text grey.
    static QColor dimmed(const QColor& colour);
    static QColor dimmedText();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Cells as wide as the widest mark in this font, so no mark is cut at a larger type.
    void fitCellsToMarks();
    QTableWidgetItem* cellItem(const GridCell& cell, const Wording& wording) const;
    // The face the marks are drawn in: bold for a fact due today.
    QFont markFont(bool bold) const;
};
