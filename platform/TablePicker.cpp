// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TablePicker.h"

#include "platform/FlowLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// Lets the user tick the tables to practise, beside a sentence that says what the ticks mean and a
// button that clears them. The ticks themselves are the stored choice: tables() reads them back,
// and an empty set stands for all tables. A box ticked by hand goes through box_Toggled, which
// emits tablesChanged; showTables and the button block the boxes' signals and refresh the sentence
// themselves.
TablePicker::TablePicker(const QString& operation, QWidget* parent)
    : QGroupBox(tr("Tables practised"), parent)
{
    setObjectName(u"fraTables"_s + operation);
    m_says = new QLabel(this);
    m_says->setObjectName(u"lblTables"_s + operation);
    m_says->setWordWrap(true);
    auto* boxes = new FlowLayout;
    for (int table = firstTable; table <= lastTable; ++table) {
        auto* box = new QCheckBox(QString::number(table), this);
        box->setObjectName(u"chkTable%1%2"_s.arg(operation).arg(table));
        box->setAccessibleName(tr("Table %1").arg(table));
        connect(box, &QCheckBox::toggled, this, &TablePicker::box_Toggled);
        boxes->addWidget(box);
        // firstTable sits at index 0; showTables and tables() subtract it in the same way.
        m_boxes[static_cast<std::size_t>(table - firstTable)] = box;
    }
    m_all = new QPushButton(tr("A&ll tables"), this);
    m_all->setObjectName(u"btnAllTables"_s + operation);
    m_all->setAutoDefault(true); // a focused button takes Enter for itself, as the window's others do
    connect(m_all, &QPushButton::clicked, this, &TablePicker::btnAll_Click);
    boxes->addWidget(m_all);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_says);
    column->addLayout(boxes);
    showWhatTheyDo();
}

void TablePicker::showTables(int topNumber, const TableSet& tables)
{
    // A ticked table above topNumber stays in sight, or it would limit the practice with no box to
    // untick. With topNumber 10 and tables 3 and 12, the boxes up to 12 are shown.
    const int shownUpTo = std::max(topNumber, tables.empty() ? 0 : *tables.rbegin());
    for (int table = firstTable; table <= lastTable; ++table) {
        QCheckBox* box = m_boxes[static_cast<std::size_t>(table - firstTable)];
        const QSignalBlocker quiet(box); // the record's own state, not the adult's change
        box->setChecked(tables.contains(table));
        box->setVisible(table <= shownUpTo);
    }
    // With their signals blocked, the boxes did not call box_Toggled, so the sentence and the
    // button are brought up to date here.
    showWhatTheyDo();
}

TableSet TablePicker::tables() const
{
    TableSet ticked;
    for (int table = firstTable; table <= lastTable; ++table) {
        if (m_boxes[static_cast<std::size_t>(table - firstTable)]->isChecked())
            ticked.insert(table);
    }
    return ticked;
}

void TablePicker::box_Toggled()
{
    showWhatTheyDo();
    emit tablesChanged();
}

void TablePicker::btnAll_Click()
{
    for (QCheckBox* box : m_boxes) {
        const QSignalBlocker quiet(box); // one change, not one a box
        box->setChecked(false);
    }
    // The button goes grey now there is nothing to untick: the focus stays among the tables.
    if (m_all->hasFocus())
        m_boxes.front()->setFocus();
    // Comes after the focus test, because it disables the button, and a disabled widget loses the
    // focus.
    showWhatTheyDo();
    emit tablesChanged();
}

void TablePicker::showWhatTheyDo()
{
    const bool all = tables().empty();
    const QString says = all ? tr("None ticked: all tables are practised. Tick tables to practise only those.")
                             : tr("Only the ticked tables are drilled and reviewed, each fact both ways round. "
                                  "None ticked: all tables.");
    m_says->setText(says);
    setAccessibleDescription(says);
    m_all->setEnabled(!all);
}
