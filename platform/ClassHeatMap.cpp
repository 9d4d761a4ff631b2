// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClassHeatMap.h"

#include "platform/CurrentItemVoice.h"

#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>

namespace {

// The columns before the tables: the day a child last practised, the minutes this week, the
// latest times tables check.
constexpr int lastPractisedColumn = 0;
constexpr int thisWeekColumn = 1;
constexpr int latestCheckColumn = 2;
// The tables take the columns from here on, so a new fixed column must move this number too.
constexpr int firstTableColumn = 3;

QString utf8(std::string_view text)
{
    // The length is passed along because a string view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The caller must hand the item to the table, which then owns it.
QTableWidgetItem* textItem(const std::string& text, const std::string& name)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setData(Qt::AccessibleTextRole, QString::fromStdString(name));
    return item;
}

// The day in the desktop's short form, so the column leaves the tables their room; the name a
// screen reader reads says it in full.
std::string shortDay(std::int64_t day)
{
    return QLocale().toString(QDate(1970, 1, 1).addDays(day), QLocale::ShortFormat).toStdString();
}

std::string shortLastPractised(const ChildStanding& child, const Wording& wording)
{
    // A child with no practice day gets the full wording, as there is no date to shorten.
    return child.lastPractisedDay ? shortDay(*child.lastPractisedDay) : lastPractisedText(child, wording);
}

std::string shortLatestCheck(const ChildStanding& child, const Wording& wording)
{
    if (!child.latestCheck)
        return latestCheckText(child, wording);
    const LatestCheck& check = *child.latestCheck;
    // The values fill the wording in the order right, asked, day.
    return fill(wording.text(Words::CheckScoreOnDay),
                {std::to_string(check.right), std::to_string(check.asked), shortDay(check.day)});
}

} // namespace

ClassHeatMap::ClassHeatMap(QWidget* parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the map; the arrows move within it
    new CurrentItemVoice(this);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A double click and the Enter key both end in activate, so they open a child in the same way.
    connect(this, &QAbstractItemView::doubleClicked, this, &ClassHeatMap::activate);
}

// Fills the map for one operation, a row for each child in the order of the standing. It can be
// called again with other children or another operation, and the current cell is kept as near as
// the new size allows.
void ClassHeatMap::showStanding(const ClassStanding& standing, std::string_view operation, const Wording& wording)
{
    // Each item is replaced where it stands: the cell a reader is on stays the cell it was.
    const int row = std::max(currentRow(), 0);
    const int column = std::max(currentColumn(), 0);
    // Refilled in step with the rows below, so that childAt can use a row number as an index.
    m_children.clear();
    // The first child decides how many table columns there are. With no children, or none of this
    // operation in the first child's standing, the count is 0 and only the fixed columns remain.
    const int tables = standing.children.empty() ? 0 : [&] {
        for (const OperationStanding& found : standing.children.front().operations) {
            if (found.operation == operation)
                return static_cast<int>(found.tables.size());
        }
        return 0;
    }();
    // The size is set before the items, because an item can only be placed in a cell that exists.
    setRowCount(static_cast<int>(standing.children.size()));
    setColumnCount(firstTableColumn + tables);
    setHorizontalHeaderItem(lastPractisedColumn, new QTableWidgetItem(QString::fromStdString(
                                                     wording.text(Words::ClassColumnLastPractised))));
    setHorizontalHeaderItem(thisWeekColumn,
                            new QTableWidgetItem(QString::fromStdString(wording.text(Words::ClassColumnThisWeek))));
    setHorizontalHeaderItem(latestCheckColumn,
                            new QTableWidgetItem(QString::fromStdString(wording.text(Words::ClassColumnLatestCheck))));
    for (int at = 0; at < rowCount(); ++at) {
        const ChildStanding& child = standing.children[static_cast<std::size_t>(at)];
        m_children.push_back(child.player.id);
        auto* header = new QTableWidgetItem(QString::fromStdString(child.player.name));
        setVerticalHeaderItem(at, header);
        setItem(at, lastPractisedColumn,
                textItem(shortLastPractised(child, wording), lastPractisedName(child, wording)));
        setItem(at, thisWeekColumn, textItem(thisWeekText(child, wording), thisWeekName(child, wording)));
        setItem(at, latestCheckColumn, textItem(shortLatestCheck(child, wording), latestCheckName(child, wording)));
        for (const OperationStanding& found : child.operations) {
            if (found.operation != operation)
                continue;
            // The second test keeps a child with more tables than the first one within the columns
            // made above.
            for (std::size_t table = 0; table < found.tables.size() && static_cast<int>(table) < tables; ++table)
                setItem(at, firstTableColumn + static_cast<int>(table),
                        tableItem(child, operation, found.tables[table], wording));
        }
    }
    // The first table column is headed 2, so the table at index 0 stands for 2 and the one at
    // index 10 for 12.
    for (int table = 0; table < tables; ++table)
        setHorizontalHeaderItem(firstTableColumn + table, new QTableWidgetItem(QString::number(table + 2)));
    // Without rows there is no cell to go back to.
    if (rowCount() == 0)
        return;
    // If the reader was on row 9 and only 6 rows are left, the last one, row 5, becomes current.
    setCurrentCell(std::min(row, rowCount() - 1), std::min(column, columnCount() - 1));
}

// Gives 0 for a row outside the map, which activate takes to mean no child.
PlayerId ClassHeatMap::childAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_children.size()) ? m_children[static_cast<std::size_t>(row)] : 0;
}

QTableWidgetItem* ClassHeatMap::tableItem(const ChildStanding& child, std::string_view operation,
                                          const TableStanding& table, const Wording& wording) const
{
    // The cell shows only the fluent count; the full sentence goes to the tooltip and the screen
    // reader.
    auto* item = new QTableWidgetItem(QString::number(table.fluent));
    const QString name = QString::fromStdString(classCellName(child.player.name, operation, table, wording));
    item->setData(Qt::AccessibleTextRole, name);
    item->setToolTip(name);
    item->setTextAlignment(Qt::AlignCenter);
    // The colour comes from the table's heat step and not straight from the number shown.
    const HeatColour colour = heatColour(heatStep(table));
    item->setBackground(QColor(utf8(colour.fill)));
    // White on dark fills and black on light ones keeps the number readable.
    item->setForeground(colour.dark ? QColor(Qt::white) : QColor(Qt::black));
    return item;
}

void ClassHeatMap::keyPressEvent(QKeyEvent* event)
{
    // Taken here, so that Enter opens the child rather than pressing the window's button too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        activate(currentIndex());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Only the row matters, so any cell of a child opens that child, the fixed columns included.
void ClassHeatMap::activate(const QModelIndex& index)
{
    if (const PlayerId child = childAt(index.row()))
        emit childActivated(child);
}
