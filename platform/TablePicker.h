// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/ChosenTables.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

// The tables an adult ticks for a child in one operation: a box for each table of the grid, and
// "All tables", which unticks them all, for none ticked means every table. A line above says so,
// and what the ticks do. Each box is a Tab stop that a screen reader names "Table 7".
class TablePicker final : public QGroupBox
{
    Q_OBJECT

public:
    // Its controls are named after `operation` ("Multiply"): chkTableMultiply7, btnAllTablesMultiply.
    TablePicker(const QString& operation, QWidget* parent = nullptr);

    // Boxes for the tables 2 to `topNumber` (and any table set above it), `tables` ticked.
    void showTables(int topNumber, const TableSet& tables);
    TableSet tables() const;

signals:
    // The adult ticked or unticked a table, or chose all of them.
    void tablesChanged();

private:
    void box_Toggled();
    void btnAll_Click();
    void showWhatTheyDo();

    static constexpr int firstTable = 2;
    static constexpr int lastTable = 20;
    QLabel* m_says = nullptr;
    std::array<QCheckBox*, lastTable - firstTable + 1> m_boxes{};
    QPushButton* m_all = nullptr;
};
