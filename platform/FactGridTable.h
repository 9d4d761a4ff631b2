// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

struct FluencyGrid;
class Wording;

// The fluency grid of one operation: a cell a fact, coloured by its standing and marked so the
// standing shows without colour too. A table view, so the arrow keys move over the cells and a
// screen reader reads each by its name ("7 times 8: fluent").
class FactGridTable final : public QTableWidget
{
    Q_OBJECT

public:
    explicit FactGridTable(QWidget* parent = nullptr);

    void showGrid(const FluencyGrid& grid, const Wording& wording);
};
