// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableWidget>

#include <cstdint>

struct FluencyGrid;
class Wording;

// The fluency grid of one operation: a cell a fact, coloured by its standing and marked so the
// standing shows without colour too; a fact due for review today has its mark in bold with a
// "!" after it, and one that comes back later tells the date in its tooltip. A table view, so the
// arrow keys move over the cells and a screen reader reads each by its name ("7 times 8: slow,
// due today") and the date it comes back as its description.
class FactGridTable final : public QTableWidget
{
    Q_OBJECT

public:
    explicit FactGridTable(QWidget* parent = nullptr);

    void showGrid(const FluencyGrid& grid, const Wording& wording);

    // "Comes back for review on 16/12/2026", the date as the desktop writes it.
    static QString comesBackText(std::int64_t localDay);
};
