// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FactGridTable.h"

#include "core/drill/ChosenTables.h"
#include "core/record/FluencyGrid.h"
#include "core/report/SvgPictures.h"
#include "platform/CurrentItemVoice.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int smallestCellSide = 26;

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A table's row or column header: dimmed when tables are set and this is not one of them.
QTableWidgetItem* headerItem(int number, const TableSet& tables)
{
    auto* item = new QTableWidgetItem(QString::number(number));
    if (!tables.empty() && !tables.contains(number))
        item->setForeground(FactGridTable::dimmedText());
    return item;
}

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
        header->setDefaultAlignment(Qt::AlignCenter);
    }
    fitCellsToMarks();
}

QColor FactGridTable::dimmedText()
{
    return QColor(0x6e, 0x6e, 0x6e);
}

QColor FactGridTable::dimmed(const QColor& colour)
{
    // Two thirds of the way to white: the standing still shows, faintly.
    const auto towardWhite = [](int channel) { return channel + (255 - channel) * 2 / 3; };
    return QColor(towardWhite(colour.red()), towardWhite(colour.green()), towardWhite(colour.blue()));
}

void FactGridTable::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitCellsToMarks();
}

void FactGridTable::fitCellsToMarks()
{
    // The widest mark, a standing with the due mark after it in bold, fits with room beside it.
    const QFontMetrics metrics(markFont(true));
    int widest = metrics.horizontalAdvance(QStringLiteral("20"));
    for (const FactStatus status : {FactStatus::Fluent, FactStatus::Slow, FactStatus::Missed, FactStatus::NotYetAsked})
        widest =
            std::max(widest, metrics.horizontalAdvance(utf8(std::string(statusMark(status)) + std::string(dueMark))));
    // The item's text stands inside the focus frame's margin and a pixel more on each side, and the
    // grid's line takes one; a little more keeps the mark off the edge.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int side =
        std::max({smallestCellSide, widest + 2 * margin + metrics.averageCharWidth(), metrics.height() + 8});
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(side);
        header->setDefaultSectionSize(side);
    }
}

void FactGridTable::showGrid(const FluencyGrid& grid, const Wording& wording, const TableSet& tables)
{
    // Each item is replaced where it stands rather than the grid cleared: the cell a reader is on
    // stays the cell it was, and the arrow keys go on from there.
    const int row = std::max(currentRow(), 0);
    const int column = std::max(currentColumn(), 0);
    setRowCount(static_cast<int>(grid.rows.size()));
    setColumnCount(grid.topNumber);
    for (int number = 0; number < grid.topNumber; ++number)
        setHorizontalHeaderItem(number, headerItem(number + 1, tables));
    for (int table = 0; table < rowCount(); ++table) {
        setVerticalHeaderItem(table, headerItem(table + 2, tables));
        for (int number = 0; number < grid.topNumber; ++number) {
            const GridCell& cell = grid.rows[static_cast<std::size_t>(table)][static_cast<std::size_t>(number)];
            setItem(table, number, cellItem(cell, wording));
        }
    }
    if (row < rowCount() && column < columnCount())
        setCurrentCell(row, column);
    else
        setCurrentCell(0, 0);
}

QFont FactGridTable::markFont(bool bold) const
{
    // The marks (a tick, a cross, an arrow coming round) are not in every face a child's window
    // may use: after the window's own faces, one that draws them on Windows and one on Linux.
    QFont face = font();
    QStringList families = face.families().isEmpty() ? QStringList{face.family()} : face.families();
    families << QStringLiteral("Segoe UI Symbol") << QStringLiteral("DejaVu Sans");
    face.setFamilies(families);
    face.setBold(bold);
    return face;
}

QTableWidgetItem* FactGridTable::cellItem(const GridCell& cell, const Wording& wording) const
{
    auto* item = new QTableWidgetItem(utf8(cellMark(cell)));
    item->setFont(markFont(cell.due));
    // The name tells the standing, and when the fact comes back or that its table is not set.
    const QString name = QString::fromStdString(cellName(cell, wording));
    item->setData(Qt::AccessibleTextRole, name);
    item->setToolTip(name);
    item->setTextAlignment(Qt::AlignCenter);
    const QColor colour(utf8(statusColour(cell.status)));
    item->setBackground(cell.practised ? colour : dimmed(colour));
    item->setForeground(cell.practised ? QColor(Qt::black) : dimmedText());
    return item;
}
