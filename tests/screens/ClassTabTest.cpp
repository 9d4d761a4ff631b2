// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"

#include "platform/ClassHeatMap.h"
#include "platform/FactGridTable.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString accessibleName(QTableWidget* table, int row, int column)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface* cell = view && view->tableInterface() ? view->tableInterface()->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

// The columns before the tables: the day last practised, the minutes this week, the latest check.
constexpr int latestCheck = 2;
constexpr int firstTable = 3;

} // namespace

// Ada and Bo are the class; Cy is a child of this computer only. Ada has a fluent 7 X 8 and a 9 X 6
// twice in 4.5 seconds (slow within the 3 seconds she has) in her multiplication up to 12.
class ClassTab : public testing::Test
{
protected:
    ClassTab()
    {
        rig.services.record = &record;
        ada = record.add("Ada").id;
        bo = record.add("Bo").id;
        record.add("Cy");
        const std::int64_t now = rig.wallClock.utcMs;
        const DrillId drill = record.addDrill(ada, {0, now - 3'600'000, "multiply", 12, true}, 125s).id;
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1200ms, now - 3'500'000});
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1500ms, now - 3'400'000});
        record.addAnswer(drill, {9, "X", 6, 54}, {0, 4500ms, now - 3'300'000});
        record.addAnswer(drill, {9, "X", 6, 54}, {0, 4500ms, now - 3'200'000});
        rig.state.CurrentPlayer = record.people.front();
    }

    void joinClass()
    {
        rig.services.classChildren = [this] { return std::vector<PlayerId>{ada, bo}; };
    }

    template <typename Widget> Widget* find(const QString& name)
    {
        return rig.find<Widget>(FormNames::frmProgress, name);
    }

    // Opens Progress on its Class page.
    ClassHeatMap* openClass()
    {
        rig.show(FormNames::frmProgress);
        auto* tabs = find<QTabWidget>(u"tabProgress"_s);
        auto* page = find<QWidget>(u"pgClass"_s);
        if (!tabs || !page || tabs->indexOf(page) < 0)
            return nullptr;
        tabs->setCurrentWidget(page);
        return find<ClassHeatMap>(u"grdClass"_s);
    }

    FakeProgressRecord record;
    ScreenRig rig;
    PlayerId ada = 0;
    PlayerId bo = 0;
};

TEST_F(ClassTab, isThereOnlyWhenTheRecordBelongsToAClass)
{
    rig.show(FormNames::frmProgress);
    auto* tabs = find<QTabWidget>(u"tabProgress"_s);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 5) << "the four operations and the drills";
    EXPECT_LT(tabs->indexOf(find<QWidget>(u"pgClass"_s)), 0);
    rig.forms.unload(rig.loaded(FormNames::frmProgress));

    joinClass();
    rig.show(FormNames::frmProgress);
    tabs = find<QTabWidget>(u"tabProgress"_s);
    EXPECT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->indexOf(find<QWidget>(u"pgClass"_s)), 5);
}

// A row for each child of the class, by name; a column for each table of the operation the window
// opened on, each cell the number of fluent facts, coloured by their share and named in full.
TEST_F(ClassTab, showsEachChildsFluentFactsPerTableByNumberColourAndName)
{
    joinClass();
    ClassHeatMap* map = openClass();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(find<QTabBar>(u"tabClassOperation"_s)->currentIndex(), 2) << "Multiplication, as Ada drilled last";
    ASSERT_EQ(map->rowCount(), 2) << "Cy is not of the class";
    EXPECT_EQ(map->verticalHeaderItem(0)->text(), u"Ada"_s);
    EXPECT_EQ(map->verticalHeaderItem(1)->text(), u"Bo"_s);
    EXPECT_EQ(map->columnCount(), firstTable + 11) << "the tables 2 to 12";
    const struct
    {
        int row;
        int table;
        const char* text;
        const char* name;
    } cases[] = {
        {0, 7, "1", "Ada, 7 times table: 1 of 22 fluent"},
        {0, 8, "1", "Ada, 8 times table: 1 of 22 fluent"},
        {0, 6, "0", "Ada, 6 times table: 0 of 22 fluent"}, // 9 X 6 was slow
        {0, 2, "0", "Ada, 2 times table: 0 of 22 fluent"},
        {1, 7, "0", "Bo, 7 times table: 0 of 22 fluent"}, // Bo's row reaches 12 too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int column = firstTable + c.table - 2;
        EXPECT_EQ(map->item(c.row, column)->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(accessibleName(map, c.row, column), QString::fromUtf8(c.name));
    }
    EXPECT_NE(map->item(0, firstTable + 5)->background().color(), map->item(0, firstTable)->background().color())
        << "a table with a fluent fact is coloured apart from one with none";
    EXPECT_EQ(accessibleName(map, 0, 1), u"Ada, this week: 3 minutes"_s);
    EXPECT_EQ(accessibleName(map, 1, 0), u"Bo, last practised: never"_s);
    EXPECT_TRUE(accessibleName(map, 0, 0).startsWith(u"Ada, last practised: "_s));
}

// Each child's latest check in a column of its own, which the arrow keys reach like any cell.
TEST_F(ClassTab, showsEachChildsLatestCheckScore_andReadsItWithItsDay)
{
    const std::int64_t now = rig.wallClock.utcMs;
    for (const auto& [started, right] : {std::pair{now - 5 * 86'400'000LL, 3}, std::pair{now - 86'400'000LL, 2}}) {
        const DrillId check = record.addDrill(bo, {0, started, "multiply", 12, false, DrillKind::Check}, 150s).id;
        for (int question = 0; question < 3; ++question)
            record.addAnswer(check, {question + 2, "X", 3, (question + 2) * 3},
                             question < right ? Attempt{0, 2000ms, started} : Attempt{1, notAnsweredRight, started});
    }
    joinClass();
    ClassHeatMap* map = openClass();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->horizontalHeaderItem(latestCheck)->text(), u"Latest check"_s);
    EXPECT_EQ(map->item(0, latestCheck)->text(), u"none yet"_s);
    EXPECT_EQ(accessibleName(map, 0, latestCheck), u"Ada, latest times tables check: none yet"_s);
    EXPECT_TRUE(map->item(1, latestCheck)->text().startsWith(u"2 out of 3 on "_s))
        << map->item(1, latestCheck)->text().toStdString();
    map->setFocus();
    map->setCurrentCell(1, latestCheck - 1);
    QTest::keyClick(map, Qt::Key_Right);
    EXPECT_TRUE(accessibleName(map, map->currentRow(), map->currentColumn())
                    .startsWith(u"Bo, latest times tables check: 2 out of 3 on "_s));
}

TEST_F(ClassTab, anotherOperationIsChosenAsTheGridsAreAndTheCellsFollow)
{
    joinClass();
    ClassHeatMap* map = openClass();
    ASSERT_NE(map, nullptr);
    find<QTabBar>(u"tabClassOperation"_s)->setCurrentIndex(0);
    EXPECT_EQ(map->columnCount(), firstTable + 9) << "addition, drilled by nobody: the tables 2 to 10";
    EXPECT_EQ(accessibleName(map, 0, firstTable + 5), u"Ada, 7 plus table: 0 of 18 fluent"_s);
}

// Enter on a child's row, or a double click on it, opens that child's own grid of the operation.
TEST_F(ClassTab, enterOrADoubleClickOnAChildOpensTheirGrid)
{
    joinClass();
    ClassHeatMap* map = openClass();
    ASSERT_NE(map, nullptr);
    map->setFocus();
    map->setCurrentCell(0, firstTable + 5);
    QTest::keyClick(map, Qt::Key_Down);
    EXPECT_EQ(accessibleName(map, map->currentRow(), map->currentColumn()), u"Bo, 7 times table: 0 of 22 fluent"_s);
    QTest::keyClick(map, Qt::Key_Return);
    EXPECT_EQ(find<QComboBox>(u"cboPlayer"_s)->currentText(), u"Bo"_s);
    auto* tabs = find<QTabWidget>(u"tabProgress"_s);
    EXPECT_EQ(tabs->currentWidget()->objectName(), u"pgMultiply"_s);
    EXPECT_EQ(QApplication::focusWidget(), find<FactGridTable>(u"grdMultiply"_s));

    tabs->setCurrentWidget(find<QWidget>(u"pgClass"_s));
    find<QTabBar>(u"tabClassOperation"_s)->setCurrentIndex(3);
    const QPoint ada = map->visualItemRect(map->item(0, firstTable)).center();
    // A double click as the system delivers one: a click, then the second press.
    QTest::mouseClick(map->viewport(), Qt::LeftButton, {}, ada);
    QTest::mouseDClick(map->viewport(), Qt::LeftButton, {}, ada);
    EXPECT_EQ(find<QComboBox>(u"cboPlayer"_s)->currentText(), u"Ada"_s);
    EXPECT_EQ(tabs->currentWidget()->objectName(), u"pgDivide"_s);
}

// The page follows the record as the adult changes it: a child's new time for a fluent fact judges
// their facts anew, and a class left takes its page with it.
TEST_F(ClassTab, followsAChildsNewThresholdAndGoesWhenTheClassIsLeft)
{
    joinClass();
    ClassHeatMap* map = openClass();
    ASSERT_NE(map, nullptr);
    const int sixTable = firstTable + 6 - 2;
    EXPECT_EQ(accessibleName(map, 0, sixTable), u"Ada, 6 times table: 0 of 22 fluent"_s);
    auto* fluentWithin = find<QComboBox>(u"cboFluent"_s);
    fluentWithin->setCurrentIndex(fluentWithin->findData(QVariant::fromValue(qlonglong{6000})));
    EXPECT_EQ(accessibleName(map, 0, sixTable), u"Ada, 6 times table: 1 of 22 fluent"_s) << "9 X 6 within 6 seconds";

    rig.services.classChildren = [] { return std::vector<PlayerId>{}; };
    fluentWithin->setCurrentIndex(fluentWithin->findData(QVariant::fromValue(qlonglong{3000})));
    auto* tabs = find<QTabWidget>(u"tabProgress"_s);
    EXPECT_EQ(tabs->count(), 5);
    EXPECT_EQ(find<QWidget>(u"pgClass"_s), nullptr);
}
