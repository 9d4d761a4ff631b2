// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FactGridTable.h"

#include "core/record/FluencyGrid.h"
#include "core/report/SvgPictures.h"
#include "platform/CurrentItemVoice.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>

namespace {

constexpr int cellSide = 26;

} // namespace

FactGridTable::FactGridTable(QWidget* parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the grid; the arrows move within it
    new CurrentItemVoice(this);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultSectionSize(cellSide);
        header->setMinimumSectionSize(cellSide);
        header->setDefaultAlignment(Qt::AlignCenter);
    }
}

void FactGridTable::showGrid(const FluencyGrid& grid, const Wording& wording)
{
    clear();
    setRowCount(static_cast<int>(grid.rows.size()));
    setColumnCount(grid.topNumber);
    for (int column = 0; column < grid.topNumber; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column + 1)));
    for (int row = 0; row < rowCount(); ++row) {
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 2)));
        for (int column = 0; column < grid.topNumber; ++column) {
            const GridCell& cell = grid.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            const std::string mark = cellMark(cell);
            const std::string_view colour = statusColour(cell.status);
            auto* item = new QTableWidgetItem(QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size())));
            const QString name = QString::fromStdString(cellName(cell, wording));
            item->setData(Qt::AccessibleTextRole, name);
            item->setToolTip(name);
            if (cell.due) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            } else if (cell.reviewDay) {
                const QString comesBack = comesBackText(*cell.reviewDay);
                item->setData(Qt::AccessibleDescriptionRole, comesBack);
                item->setToolTip(name + u'\n' + comesBack);
            }
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(QColor(QString::fromUtf8(colour.data(), static_cast<qsizetype>(colour.size()))));
            item->setForeground(QColor(Qt::black));
            setItem(row, column, item);
        }
    }
    setCurrentCell(0, 0);
}

QString FactGridTable::comesBackText(std::int64_t localDay)
{
    const QDate date = QDate(1970, 1, 1).addDays(localDay);
    return tr("Comes back for review on %1").arg(QLocale().toString(date, QLocale::ShortFormat));
}
