// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"
#include "fakes/ScriptedPrompts.h"

#include "platform/FactGridTable.h"
#include "platform/Prompts.h"
#include "screens/Screens.h"

#include "platform/PracticeStrip.h"
#include "platform/TablePicker.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the progress window, and the screens that share its players, against a fake record with
// scripted prompts and message answers. The fixture gives one player two multiplication drills and
// four answers and makes her the one playing; a test adds to the record, opens the window and
// reads widgets by object name. Record changes come before open(), unless the test is about a
// change while the window is up. Replies are queued before the click that asks for them. Grid
// cells are addressed as table minus 2 and number minus 1.
QString cellName(QTableWidget* grid, int row, int column)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    // Without a table interface or a cell the name comes back empty, so the comparison fails
    // rather than the program.
    QAccessibleInterface* cell =
        table && table->tableInterface() ? table->tableInterface()->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

// Counts days in UTC; a negative daysLater goes back in time.
QDate dayOf(std::int64_t utcMs, int daysLater)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC).date().addDays(daysLater);
}

// One day in milliseconds: 24 x 60 x 60 x 1000.
constexpr std::int64_t day = 86'400'000;

} // namespace

class ProgressScreen : public testing::Test
{
protected:
    // Sets up three facts with three standings: 7 X 8 answered twice in under 3 seconds is fluent,
    // 9 X 6 in 4.5 seconds is slow, and 12 - 5 is missed. The subtraction is stored under a
    // multiplication drill, yet the tests find it in the subtraction grid, so facts are sorted by
    // their sign and not by their drill. The later drill has no answers at all.
    ProgressScreen()
    {
        rig.services.record = &record;
        rig.services.prompts = &prompts;
        ada = record.add("Ada").id;
        const DrillId drill =
            record.addDrill(ada, {0, 1'700'000'000'000, "multiply", 12, true, DrillKind::Tables}, 125s).id;
        record.addDrill(ada, {0, 1'700'100'000'000, "multiply", 12, false, DrillKind::Tables}, 110s);
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1200ms, 0});
        record.addAnswer(drill, {7, "X", 8, 56}, {0, 1500ms, 0});
        // 3'600'000 ms is one hour, so this answer falls just before the window's present and the
        // fact rests until tomorrow.
        record.addAnswer(drill, {9, "X", 6, 54}, {0, 4500ms, rig.wallClock.utcMs - 3'600'000}); // slow, today
        record.addAnswer(drill, {12, "-", 5, 7}, {1, 2000ms, 0});
        rig.state.CurrentPlayer = record.people.front();
    }

    // The window stays loaded until it is unloaded. A test that wants it to open afresh on a
    // changed record unloads it first.
    Form* open() { return rig.show(FormNames::frmProgress); }

    template <typename Widget> Widget* find(const QString& name)
    {
        return rig.find<Widget>(FormNames::frmProgress, name);
    }

    // The record and the prompts are declared before the rig, whose services point to them, so
    // they are still alive while the rig is destroyed.
    FakeProgressRecord record;
    ScriptedPrompts prompts;
    ScreenRig rig;
    PlayerId ada = 0;
};

TEST_F(ProgressScreen, theGridsShowEachFactsStandingByColourMarkAndName)
{
    open();
    auto* multiply = find<FactGridTable>(u"grdMultiply"_s);
    ASSERT_NE(multiply, nullptr);
    // Tables 2 to 12 make eleven rows and the numbers 1 to 12 twelve columns; 7 X 8 is therefore
    // at row 5, column 7.
    EXPECT_EQ(multiply->rowCount(), 11) << "tables 2 to 12";
    EXPECT_EQ(multiply->columnCount(), 12);
    EXPECT_EQ(cellName(multiply, 7 - 2, 8 - 1), u"7 times 8: fluent, due today"_s) << "back after its rest";
    // Only the beginning is compared here, because the date that follows depends on the clock and
    // the locale. The next test checks the whole text.
    EXPECT_TRUE(cellName(multiply, 9 - 2, 6 - 1).startsWith(u"9 times 6: slow, comes back on "_s));
    EXPECT_EQ(cellName(multiply, 0, 0), u"2 times 1: not yet asked"_s);
    // Two characters: the mark of the standing, then the mark for due today. The missed fact in
    // the next test has another first character and the same second one.
    EXPECT_EQ(multiply->item(7 - 2, 8 - 1)->text(), QString::fromUtf8("\u2713\u21bb"));
    EXPECT_NE(multiply->item(7 - 2, 8 - 1)->background(), multiply->item(9 - 2, 6 - 1)->background());
    // The four standings add up to the grid: 1 + 1 + 0 + 130 = 132, which is 11 x 12. Due is
    // counted apart, as 7 X 8 is both fluent and due.
    const QString counts = u"1 fluent, 1 slow, 0 missed, 130 not yet asked; 1 due today"_s;
    EXPECT_EQ(find<QLabel>(u"lblCountsMultiply"_s)->text(), counts);
    EXPECT_EQ(multiply->accessibleDescription(), counts) << "a reader that Tabs into the grid passes the label by";

    auto* subtract = find<FactGridTable>(u"grdSubtract"_s);
    EXPECT_EQ(subtract->rowCount(), 9) << "never drilled: the smallest grid, tables 2 to 10";
    EXPECT_TRUE(find<QLabel>(u"lblLegend"_s)->text().contains(u"not yet asked"_s));
}

// Missed long ago, 12 - 5 is due; 9 X 6, slow since an hour ago, comes back tomorrow.
TEST_F(ProgressScreen, theFactsDueTodayAreCountedMarkedAndNamedAndTheOthersTellTheDayTheyComeBack)
{
    open();
    auto* subtract = find<FactGridTable>(u"grdSubtract"_s);
    // In subtraction the row is the number taken away and the column is the result: 12 - 5 = 7
    // stands in the row of 5 and the column of 7.
    EXPECT_EQ(cellName(subtract, 5 - 2, 7 - 1), u"12 minus 5: missed, due today"_s);
    EXPECT_EQ(find<QLabel>(u"lblCountsSubtract"_s)->text(),
              u"0 fluent, 0 slow, 1 missed, 89 not yet asked; 1 due today"_s);
    EXPECT_EQ(subtract->item(5 - 2, 7 - 1)->text(), QString::fromUtf8("\u2717\u21bb")) << "marked by more than colour";
    EXPECT_TRUE(subtract->item(5 - 2, 7 - 1)->font().bold());
    // Asks the delegate how wide the cell wants to be and compares that with the column. The
    // option takes its font and metrics from the grid, so the measurement fits what is drawn.
    QStyleOptionViewItem option;
    option.initFrom(subtract);
    const QModelIndex due = subtract->model()->index(5 - 2, 7 - 1);
    EXPECT_LE(subtract->itemDelegate()->sizeHint(option, due).width(), subtract->columnWidth(7 - 1))
        << "the bold mark and the due mark whole, not cut short";
    const QString legend = find<QLabel>(u"lblLegend"_s)->text();
    EXPECT_TRUE(legend.contains(QString::fromUtf8("~\u21bb</b>&nbsp;</span> due today"))) << legend.toStdString();

    auto* multiply = find<FactGridTable>(u"grdMultiply"_s);
    QTableWidgetItem* slow = multiply->item(9 - 2, 6 - 1);
    // The day as a parent reads it, in the desktop's long date format.
    const QString name =
        u"9 times 6: slow, comes back on "_s + QLocale().toString(dayOf(rig.wallClock.utcMs, 1), QLocale::LongFormat);
    // Tooltip and spoken name must carry the same sentence, so that mouse users and screen reader
    // users learn the same day.
    EXPECT_EQ(slow->toolTip(), name);
    EXPECT_EQ(cellName(multiply, 9 - 2, 6 - 1), name);
    // The standing's mark alone: a fact that is not due gets no second character.
    EXPECT_EQ(slow->text(), u"~"_s);
}

TEST_F(ProgressScreen, arrowKeysMoveOverTheCells)
{
    open();
    auto* grid = find<FactGridTable>(u"grdMultiply"_s);
    // Brings the multiplication page to the front, since a grid on a hidden page cannot take the
    // keyboard focus.
    find<QTabWidget>(u"tabProgress"_s)->setCurrentIndex(2);
    grid->setFocus();
    // Each step gives the cell expected after the key, starting from row 0, column 0. The second
    // Left is pressed in column 0 and stays there: the keys do not wrap round. The walk ends at
    // row 1, column 0, which is 3 times 1.
    const struct
    {
        Qt::Key key;
        int row;
        int column;
    } steps[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Down, 1, 1}, {Qt::Key_Down, 2, 1},
                 {Qt::Key_Left, 2, 0},  {Qt::Key_Left, 2, 0}, {Qt::Key_Up, 1, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(grid, step.key);
        EXPECT_EQ(grid->currentRow(), step.row);
        EXPECT_EQ(grid->currentColumn(), step.column);
    }
    EXPECT_EQ(cellName(grid, grid->currentRow(), grid->currentColumn()), u"3 times 1: not yet asked"_s);
}

TEST_F(ProgressScreen, theDrillsListNewestFirstAndTheChartOfTheChosenTable)
{
    open();
    auto* list = find<QTreeWidget>(u"lstDrills"_s);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The drill that started later comes first: random order and 110 seconds, shown as 1:50. The
    // other took 125 seconds, or 2:05.
    const QTreeWidgetItem* newest = list->topLevelItem(0);
    EXPECT_EQ(newest->text(1), u"Multiplication"_s);
    EXPECT_EQ(newest->text(2), u"up to 12"_s);
    EXPECT_EQ(newest->text(3), u"random"_s);
    EXPECT_EQ(newest->text(4), u"1:50"_s);
    EXPECT_EQ(list->topLevelItem(1)->text(3), u"in order"_s);
    EXPECT_EQ(find<QLabel>(u"lblChartSummary"_s)->text(), u"First time 2:05, best 1:50, latest 1:50."_s);
    // The chart is a drawing, so its description repeats the summary for a screen reader.
    EXPECT_EQ(find<QWidget>(u"chtDrills"_s)->accessibleDescription(), u"First time 2:05, best 1:50, latest 1:50."_s);
}

// A check's row gives its score; its chart is there once the child has done a check, and reads
// the latest scores, newest first.
TEST_F(ProgressScreen, aChecksRowGivesItsScore_andTheScoresChartShowsOnlyOnceThereIsACheck)
{
    open();
    // isVisibleTo asks whether the chart would show if its page did. Plain visibility would be
    // false anyway while another page is in front.
    EXPECT_FALSE(find<QWidget>(u"chtChecks"_s)->isVisibleTo(find<QWidget>(u"pgDrills"_s)));
    // Unloaded so that the next open() builds the window from a record that holds the checks.
    rig.forms.unload(rig.loaded(FormNames::frmProgress));

    // Two checks of two questions each. Questions numbered below the second value are answered
    // right, the rest are stored as not answered right, so the older check scores 1 and the newer
    // 2.
    for (const auto& [started, right] : {std::pair{1'700'200'000'000, 1}, std::pair{1'700'300'000'000, 2}}) {
        const DrillId check = record.addDrill(ada, {0, started, "multiply", 12, false, DrillKind::Check}, 150s).id;
        for (int question = 0; question < 2; ++question)
            record.addAnswer(check, {question + 2, "X", 3, (question + 2) * 3},
                             question < right ? Attempt{0, 2000ms, started} : Attempt{0, notAnsweredRight, started});
    }
    open();
    auto* list = find<QTreeWidget>(u"lstDrills"_s);
    // The two checks and the fixture's two drills; the checks started later and so take the first
    // two rows.
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(list->topLevelItem(0)->text(1), u"Times tables check"_s);
    EXPECT_EQ(list->topLevelItem(0)->text(5), QString()) << "a check asks no question again";
    EXPECT_EQ(list->topLevelItem(0)->text(6), u"2 out of 2"_s);
    EXPECT_EQ(list->topLevelItem(1)->text(6), u"1 out of 2"_s);
    EXPECT_EQ(list->topLevelItem(2)->text(5), u"0"_s) << "a tables drill keeps its extra tries";
    auto* chart = find<QWidget>(u"chtChecks"_s);
    EXPECT_TRUE(chart->isVisibleTo(find<QWidget>(u"pgDrills"_s)));
    const QString name = chart->accessibleName();
    EXPECT_TRUE(name.startsWith(u"Times tables check: 2 out of 2 on "_s)) << name.toStdString();
    // A position above 0 means the older score follows the newest in the same sentence.
    EXPECT_GT(name.indexOf(u", 1 out of 2 on "_s), 0) << name.toStdString();

    // Taken just before the click, so that the count compared afterwards belongs to this one
    // change.
    const int reads = record.wholeReads;
    rig.click(FormNames::frmProgress, u"chkTableMultiply7"_s);
    EXPECT_EQ(record.wholeReads, reads) << "a table ticked does not read the checks' answers again";
    EXPECT_EQ(chart->accessibleName(), name);
    EXPECT_EQ(list->topLevelItem(0)->text(6), u"2 out of 2"_s);
}

TEST_F(ProgressScreen, playersAreAddedRenamedAndRemovedAfterAQuestionThatNamesWhatGoes)
{
    open();
    EXPECT_FALSE(find<QPushButton>(u"btnRemove"_s)->isEnabled()) << "the last player cannot be removed";

    prompts.answers = {u"  Bo "_s};
    rig.click(FormNames::frmProgress, u"btnAdd"_s);
    ASSERT_EQ(record.players().size(), 2u);
    EXPECT_EQ(record.players()[1].name, "Bo") << "the name is trimmed";
    auto* players = find<QComboBox>(u"cboPlayer"_s);
    EXPECT_EQ(players->currentText(), u"Bo"_s) << "the new player is shown";
    EXPECT_TRUE(find<QPushButton>(u"btnRemove"_s)->isEnabled());

    // 41 characters, past the longest name taken. The old name must stay in the record.
    prompts.answers = {QString(41, u'x')};
    rig.click(FormNames::frmProgress, u"btnRename"_s);
    ASSERT_EQ(rig.messages.shown.size(), 1u) << "a name too long is refused, and the user told";
    EXPECT_EQ(record.players()[1].name, "Bo");

    // Renaming acts on the player shown, which has been Bo since he was added, so Ada is chosen
    // again first.
    players->setCurrentIndex(0);
    prompts.answers = {u"Ada Lovelace"_s};
    rig.click(FormNames::frmProgress, u"btnRename"_s);
    EXPECT_EQ(record.players()[0].name, "Ada Lovelace");
    EXPECT_EQ(rig.state.CurrentPlayer.name, "Ada Lovelace") << "the player who is playing, renamed";

    // The refusal is tried before the consent, because after a Yes there would be no player left
    // to keep.
    rig.messages.answers = {MessageAnswer::No};
    rig.click(FormNames::frmProgress, u"btnRemove"_s);
    EXPECT_EQ(record.players().size(), 2u) << "No keeps the player";
    // Refers into the list of shown messages, so it is read before the next click adds another
    // one.
    const Message& question = rig.messages.shown.back().message;
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, MessageAnswer::No) << "Enter alone deletes nothing";
    EXPECT_TRUE(question.text.startsWith(u"Remove Ada Lovelace?"_s)) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains(u"Ada Lovelace's 2 drills and every answer"_s)) << question.text.toStdString();

    rig.messages.answers = {MessageAnswer::Yes};
    rig.click(FormNames::frmProgress, u"btnRemove"_s);
    ASSERT_EQ(record.players().size(), 1u);
    EXPECT_EQ(record.players()[0].name, "Bo");
    // All four answers belonged to the removed player, so none may remain.
    EXPECT_TRUE(record.answerRows.empty()) << "their answers went with them";
    EXPECT_EQ(rig.state.CurrentPlayer.name, "Bo") << "the one left plays";
    EXPECT_FALSE(find<QPushButton>(u"btnRemove"_s)->isEnabled());
}

TEST_F(ProgressScreen, theFourThresholdsAreSavedAndShown_andEachRejudgesTheFacts)
{
    // 9 X 6 twice in 4.5 s: fluent only for a time of 6 seconds or more.
    record.addAnswer(record.drillRows[0].id, {9, "X", 6, 54}, {0, 4500ms, rig.wallClock.utcMs - 1'800'000});
    open();
    auto* tabs = find<QTabWidget>(u"tabProgress"_s);
    // The threshold box is on this page, after the four operations, and can only take the focus
    // while the page is in front.
    tabs->setCurrentIndex(4);
    auto* fluent = find<QComboBox>(u"cboFluent"_s);
    EXPECT_EQ(fluent->currentText(), u"3 seconds"_s) << "the threshold of a player made before there were four";
    fluent->setFocus();
    // From 3 seconds the keys pass through 6, 12, 2 and back to 3, so each of the four choices is
    // saved once. At 4.5 seconds an answer is quick enough for 6 and 12 but too slow for 2 and 3.
    // The last step leaves 3000 ms, which the end of the test relies on.
    const struct
    {
        Qt::Key key;
        QString shown;
        std::chrono::milliseconds saved;
        const char16_t* nineTimesSix;
    } steps[] = {
        {Qt::Key_Down, u"6 seconds"_s, 6000ms, u"fluent"},
        {Qt::Key_Down, u"12 seconds"_s, 12000ms, u"fluent"},
        {Qt::Key_Home, u"2 seconds"_s, 2000ms, u"slow"},
        {Qt::Key_Down, u"3 seconds"_s, 3000ms, u"slow"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown.toStdString());
        QTest::keyClick(fluent, step.key);
        EXPECT_EQ(fluent->currentText(), step.shown);
        // Checked twice at each step: in the record, and in the state that the drill screens use
        // for the player who is playing.
        EXPECT_EQ(record.people[0].fluencyThreshold, step.saved);
        EXPECT_EQ(rig.state.CurrentPlayer.fluencyThreshold, step.saved) << "the player who is playing follows";
        const QString name = cellName(find<FactGridTable>(u"grdMultiply"_s), 9 - 2, 6 - 1);
        EXPECT_TRUE(name.startsWith(u"9 times 6: "_s + QString::fromUtf16(step.nineTimesSix))) << name.toStdString();
    }
    EXPECT_EQ(fluent->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 4) << "a change keeps the page the adult is on";

    // Another setting is changed afterwards to show that saving it does not overwrite the
    // threshold chosen above.
    find<QCheckBox>(u"chkShowClock"_s)->click();
    EXPECT_FALSE(record.people[0].showClock);
    EXPECT_FALSE(rig.state.CurrentPlayer.showClock);
    EXPECT_EQ(rig.state.CurrentPlayer.fluencyThreshold, 3000ms);
}

// The check's time limit is saved as it is ticked, for the player shown; the one who is playing
// follows, and another player shows their own.
TEST_F(ProgressScreen, theChecksTimeLimitIsSavedAtOnceForThePlayerShown_andThePlayerPlayingFollows)
{
    Player& bo = record.add("Bo");
    // Set to the opposite of Ada's, so the box has to change when the other player is chosen.
    bo.checkTimeLimit = false;
    open();
    auto* limit = find<QCheckBox>(u"chkCheckTimeLimit"_s);
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->accessibleName(), u"Time limit in the times tables check"_s);
    EXPECT_TRUE(limit->isChecked()) << "Ada's check is timed";
    EXPECT_EQ(record.writes, 0) << "showing it saves nothing";

    limit->setFocus();
    QTest::keyClick(limit, Qt::Key_Space);
    EXPECT_FALSE(record.people[0].checkTimeLimit);
    EXPECT_FALSE(rig.state.CurrentPlayer.checkTimeLimit) << "Ada is playing";
    EXPECT_TRUE(record.people[0].showClock) << "the other settings stay as they were";
    EXPECT_EQ(record.writes, 1);

    // Choosing a player sets the box from code. The count of writes must not move, or merely
    // looking at a player would save settings.
    find<QComboBox>(u"cboPlayer"_s)->setCurrentIndex(1);
    EXPECT_FALSE(limit->isChecked()) << "Bo's own";
    EXPECT_EQ(record.writes, 1);
    // Bo's limit goes on while Ada's stays off: the saved player is the one shown, and only a
    // change to Ada may reach the player who is playing.
    limit->click();
    EXPECT_TRUE(record.people[1].checkTimeLimit);
    EXPECT_FALSE(rig.state.CurrentPlayer.checkTimeLimit) << "Ada, who plays, keeps hers";
}

TEST_F(ProgressScreen, aThresholdThatIsNoneOfTheChoicesShowsAsItIsUntilAnotherIsChosen)
{
    // 4500 ms needs a decimal and reads as 4.5 seconds; 20000 ms is whole and reads without one.
    for (const auto& [saved, shown] : {std::pair{4500ms, u"4.5 seconds"_s}, std::pair{20000ms, u"20 seconds"_s}}) {
        record.people[0].fluencyThreshold = saved;
        open();
        auto* fluent = find<QComboBox>(u"cboFluent"_s);
        EXPECT_EQ(fluent->currentText(), shown);
        EXPECT_EQ(fluent->count(), 5) << "the four choices and the record's own";
        EXPECT_EQ(record.writes, 0) << "showing it saves nothing";
        // Needed so that the second pass opens a window that reads the second threshold.
        rig.forms.unload(rig.loaded(FormNames::frmProgress));
    }
}

TEST_F(ProgressScreen, aRecordThatCannotBeReadIsToldOnce_andNothingShowsAsNotYetAsked)
{
    open();
    // The grid is known to have rows before the fault, so the zero rows later come from the failed
    // read and not from an empty start.
    ASSERT_GT(find<FactGridTable>(u"grdMultiply"_s)->rowCount(), 0);
    record.readFault = "database disk image is malformed";
    // Two rounds, each with a click that reads the facts again and a request for a report. One
    // message in total shows that later failures are silent.
    for (int change = 0; change < 2; ++change) {
        find<QCheckBox>(u"chkShowClock"_s)->click(); // saved, then every fact read again
        rig.click(FormNames::frmProgress, u"btnSaveReport"_s);
    }
    ASSERT_EQ(rig.messages.shown.size(), 1u) << "told once";
    EXPECT_EQ(rig.messages.shown[0].message, RecordNotice::unreadableMessage("/home/ada/progress.sqlite"));
    for (const char16_t* operation : {u"Add", u"Subtract", u"Multiply", u"Divide"}) {
        const QString name = QStringView(operation).toString();
        EXPECT_EQ(find<FactGridTable>(u"grd"_s + name)->rowCount(), 0) << "no cell of a fact it could not read";
        EXPECT_TRUE(find<QLabel>(u"lblCounts"_s + name)->text().isEmpty());
    }
    EXPECT_EQ(find<QTreeWidget>(u"lstDrills"_s)->topLevelItemCount(), 0);
    EXPECT_TRUE(find<QLabel>(u"lblReviewFigures"_s)->text().isEmpty()) << "no figure of what could not be read";
    EXPECT_TRUE(find<QLabel>(u"lblPractised"_s)->text().isEmpty());
    EXPECT_TRUE(find<QLabel>(u"lblNext"_s)->text().isEmpty());
    EXPECT_FALSE(find<QTabWidget>(u"tabProgress"_s)->isEnabled());
    // The report is given up before the prompt for a file name, so the user is not asked where to
    // save something that cannot be written.
    EXPECT_TRUE(prompts.asked.empty()) << "no report of what could not be read";
}

TEST_F(ProgressScreen, saveReportAndExportCsvWriteTheFilesOrSayWhyNot)
{
    QTemporaryDir dir;
    // Used up in this order: the report, the first CSV, then a path in a folder that does not
    // exist. The fourth click finds no answer left, which counts as cancelling.
    prompts.answers = {dir.filePath(u"ada.html"_s), dir.filePath(u"ada.csv"_s), dir.filePath(u"none/x.csv"_s)};
    open();
    // With the default range the report would leave out these drills, and the lines looked for
    // below would be missing.
    find<QComboBox>(u"cboReportWeeks"_s)->setCurrentIndex(1); // every drill: the record's are years old
    rig.click(FormNames::frmProgress, u"btnSaveReport"_s);
    rig.click(FormNames::frmProgress, u"btnExportCsv"_s);
    EXPECT_TRUE(rig.messages.shown.empty());
    QFile report(dir.filePath(u"ada.html"_s));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray html = report.readAll();
    EXPECT_TRUE(html.contains("7 times 8: fluent"));
    // Written at the computer's own time, later than the window's clock: 9 X 6 is due by then too.
    EXPECT_TRUE(html.contains("<p>Due for review today: 3 facts in all.</p>"));
    EXPECT_TRUE(html.contains("<p>No fluent fact has been re-checked after a rest of two weeks yet.</p>"));
    QFile csv(dir.filePath(u"ada.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // One line for each answer: 7 X 8 twice, 9 X 6 and 12 - 5, plus the header.
    EXPECT_EQ(csv.readAll().count("\r\n"), 5) << "the header and four answers";

    rig.click(FormNames::frmProgress, u"btnExportCsv"_s);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(rig.messages.shown[0].message.text.startsWith(u"Cannot write"_s));

    rig.click(FormNames::frmProgress, u"btnExportCsv"_s); // cancelled: nothing asked of the file system
    EXPECT_EQ(rig.messages.shown.size(), 1u);
}

TEST_F(ProgressScreen, exportFactsCsvWritesOneLineForEachFactAsked)
{
    QTemporaryDir dir;
    prompts.answers = {dir.filePath(u"ada facts.csv"_s)};
    open();
    rig.click(FormNames::frmProgress, u"btnExportFactsCsv"_s);
    EXPECT_EQ(prompts.asked, std::vector<QString>{u"Export Facts CSV"_s});
    EXPECT_TRUE(rig.messages.shown.empty());
    QFile csv(dir.filePath(u"ada facts.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    EXPECT_TRUE(text.startsWith("player,fact,a,sign,b,answer,status,attempts,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nAda,12 - 5 = 7,12,-,5,7,missed,1,")) << text.toStdString();
    // The two answers to 7 X 8 are merged into one line with 2 attempts, where the export of
    // answers gives each its own line.
    EXPECT_TRUE(text.contains("\r\nAda,7 X 8 = 56,7,X,8,56,fluent,2,")) << text.toStdString();
    EXPECT_EQ(text.count("\r\n"), 4) << "the header and three facts";
}

TEST_F(ProgressScreen, theReportCoversTheLastFourWeeksUnlessEveryDrillIsChosen)
{
    QTemporaryDir dir;
    // The first save runs with the default range and the second with every drill, so the two files
    // can be compared.
    prompts.answers = {dir.filePath(u"recent.html"_s), dir.filePath(u"all.html"_s)};
    open();
    auto* weeks = find<QComboBox>(u"cboReportWeeks"_s);
    EXPECT_EQ(weeks->currentText(), u"Last 4 weeks"_s);
    EXPECT_EQ(weeks->accessibleName(), u"Report covers"_s);
    EXPECT_EQ(find<QLabel>(u"lblReportWeeks"_s)->buddy(), weeks) << "Alt and its letter reach it";
    rig.click(FormNames::frmProgress, u"btnSaveReport"_s);
    weeks->setFocus();
    // Down changes the choice without opening the list.
    QTest::keyClick(weeks, Qt::Key_Down);
    EXPECT_EQ(weeks->currentText(), u"All drills"_s);
    rig.click(FormNames::frmProgress, u"btnSaveReport"_s);
    // A file that cannot be opened gives empty contents. The check that something is present
    // catches that, which is why it comes before the check that something is absent.
    const auto contents = [&dir](const QString& name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The record's drills are years old: none falls in the last four weeks.
    const QByteArray recent = contents(u"recent.html"_s);
    EXPECT_TRUE(recent.contains("No table was practised in these weeks")) << recent.left(2000).toStdString();
    EXPECT_FALSE(recent.contains("7 times 8: fluent"));
    const QByteArray all = contents(u"all.html"_s);
    EXPECT_TRUE(all.contains("7 times 8: fluent"));
    EXPECT_TRUE(all.contains("<ul class=\"days\">"));
}

TEST_F(ProgressScreen, neitherFileIsSavedOverTheRecordItself)
{
    QTemporaryDir dir;
    // Points the fake record at a real file, so that there is something on the disk that a wrong
    // save would overwrite.
    record.shownHealth.file = dir.filePath(u"progress.sqlite"_s).toStdString();
    QFile kept(dir.filePath(u"progress.sqlite"_s));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("SQLite format 3");
    kept.close();
    // The database itself and the two companion files that SQLite keeps beside it. The second is
    // spelled in other letter case, and must be refused all the same.
    prompts.answers = {dir.filePath(u"progress.sqlite"_s), dir.filePath(u"Progress.SQLITE-wal"_s),
                       dir.filePath(u"progress.sqlite-journal"_s)};
    open();
    rig.click(FormNames::frmProgress, u"btnSaveReport"_s);
    rig.click(FormNames::frmProgress, u"btnExportCsv"_s);
    rig.click(FormNames::frmProgress, u"btnExportFactsCsv"_s);
    ASSERT_EQ(rig.messages.shown.size(), 3u);
    for (const auto& shown : rig.messages.shown)
        EXPECT_TRUE(shown.message.text.contains(u"is the record of answers"_s)) << shown.message.text.toStdString();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The contents are compared because a save that was refused too late could already have
    // emptied the file.
    EXPECT_EQ(kept.readAll(), "SQLite format 3");
    EXPECT_FALSE(QFile::exists(dir.filePath(u"Progress.SQLITE-wal"_s)));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"progress.sqlite-journal"_s)));
}

TEST_F(ProgressScreen, choiceScreenOpensItModallyBetweenNextAndAbout)
{
    rig.show(FormNames::frmChoose);
    EXPECT_EQ(rig.loaded(FormNames::frmChoose)->focusWidget()->objectName(), u"btnNext"_s);
    // With a record the Progress button is a stop between Next and About. The keyboard tests run
    // without one, and there Tab goes straight from Next to About.
    rig.press(FormNames::frmChoose, Qt::Key_Tab);
    EXPECT_EQ(rig.loaded(FormNames::frmChoose)->focusWidget()->objectName(), u"btnProgress"_s);
    rig.press(FormNames::frmChoose, Qt::Key_Tab);
    EXPECT_EQ(rig.loaded(FormNames::frmChoose)->focusWidget()->objectName(), u"btnAbout"_s);
    EXPECT_EQ(rig.find<QPushButton>(FormNames::frmChoose, u"btnProgress"_s)->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_P));

    bool shownModally = false;
    // Opening a modal window does not return until it is closed, so the checks have to run from
    // inside its event loop. The timer does that, and its Escape lets the click below return.
    QTimer inTheModalLoop; // goes with the test, should the window never open
    inTheModalLoop.setSingleShot(true);
    QObject::connect(&inTheModalLoop, &QTimer::timeout, [&] {
        Form* progress = rig.loaded(FormNames::frmProgress);
        ASSERT_NE(progress, nullptr);
        shownModally = progress->isVisible() && progress->isModal();
        rig.press(FormNames::frmProgress, Qt::Key_Escape); // Close is the cancel button
    });
    // A timeout of 0 fires as soon as an event loop runs, which is the modal window's own once the
    // click has opened it. Started after the click, it would never be reached.
    inTheModalLoop.start(0);
    rig.click(FormNames::frmChoose, u"btnProgress"_s);
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
}

TEST(ProgressWithoutRecord, theChoiceScreensButtonIsOff)
{
    ScreenRig rig;
    rig.show(FormNames::frmChoose);
    // The rig has no record here, in contrast to the fixture above, and there is nothing to show
    // progress of.
    EXPECT_FALSE(rig.find<QPushButton>(FormNames::frmChoose, u"btnProgress"_s)->isEnabled());
}

TEST_F(ProgressScreen, aHiddenClockLeavesTheCaptionEmptyButTheResultsTellTheTime)
{
    for (const bool shown : {true, false}) {
        // Set before the drill starts, so that the drill runs with this setting from its first
        // question.
        rig.state.CurrentPlayer.showClock = shown;
        rig.show(FormNames::frmChoose);
        rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
        // Moves the fake clock by 75 seconds, which a visible clock shows as 1:15 at its next
        // tick. With the clock hidden the tick must not show it and the caption stays empty.
        rig.clock.moment += 75s;
        EXPECT_EQ(rig.clockTickShows(u"1:15"_s), shown);
        EXPECT_EQ(rig.drillClock().isEmpty(), !shown);
        rig.answerRight();
        ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
        // Expected in both passes: hiding the clock affects the drill only, and the time is still
        // measured.
        EXPECT_TRUE(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s)->text().contains(u"1 minute"_s));
        // Leaves the results, so the second pass starts a new drill from the choice screen.
        rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    }
}

// Adds nothing to the fixture: it gives these tests a suite name of their own, with Ada already in
// the record as the one player.
class WhoIsPlaying : public ProgressScreen
{
};

TEST_F(WhoIsPlaying, comesFirstOnlyWithTwoOrMorePlayers)
{
    // Goes from one player to three and then to no record at all. Without a record there is nobody
    // to choose between, so the choice screen comes first again.
    EXPECT_EQ(firstScreen(rig.services), FormNames::frmChoose);
    record.add("Zoe");
    record.add("Bo");
    EXPECT_EQ(firstScreen(rig.services), FormNames::frmWhoIsPlaying);
    rig.services.record = nullptr;
    EXPECT_EQ(firstScreen(rig.services), FormNames::frmChoose);
}

TEST_F(WhoIsPlaying, playersThatCannotBeReadAreToldOnce_andNoGreetingNorChoiceIsMadeOfThem)
{
    record.add("Zoe");
    record.readFault = "database disk image is malformed";
    // Emptied so that an id of 0 at the end proves nobody was chosen; the fixture had already set
    // Ada.
    rig.state.CurrentPlayer = {};
    rig.show(FormNames::frmChoose);
    choosePlayerOnOpening(rig.services);
    showStartScreen(rig.forms, rig.services);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose}) << "no list and no greeting";
    EXPECT_EQ(rig.state.CurrentPlayer.id, 0) << "nobody chosen";
    EXPECT_EQ(drillScreen(rig.services), FormNames::frmMain);
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    EXPECT_TRUE(rig.loaded(FormNames::frmMain));
    // Several steps above have to do with the players or the record, yet the user is told just
    // once.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].message, RecordNotice::unreadableMessage("/home/ada/progress.sqlite"));
}

TEST_F(WhoIsPlaying, onePlayerAButtonInNameOrderChosenByArrowsAndEnter)
{
    record.add("Zoe");
    record.add("Bo & Co");
    rig.show(FormNames::frmWhoIsPlaying);
    // In order of name, while they were added as Ada, Zoe and Bo & Co. The buttons must not follow
    // the order of adding.
    const QString names[] = {u"Ada"_s, u"Bo & Co"_s, u"Zoe"_s};
    for (int i = 0; i < 3; ++i) {
        auto* button = rig.find<QPushButton>(FormNames::frmWhoIsPlaying, u"btnPlayer%1"_s.arg(i + 1));
        ASSERT_NE(button, nullptr);
        // In a button's text Qt takes a single & as the mark of a shortcut letter, so one that
        // belongs to the name is doubled. Undoing that gives the name back.
        EXPECT_EQ(button->text().replace(u"&&"_s, u"&"_s), names[i]);
    }
    // The focus begins on Ada. Up wraps to Zoe, Down wraps back to Ada, and the next Down reaches
    // Bo & Co, whom Return then chooses.
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Up);   // round to the last
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Down); // and back to the first
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Down);
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Return);
    EXPECT_EQ(rig.state.CurrentPlayer.name, "Bo & Co");
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
}

TEST_F(ProgressScreen, tickedTablesAreSavedAtOnceAndTheGridDimsTheRest_allTablesClearsThem)
{
    open();
    auto* grid = find<FactGridTable>(u"grdMultiply"_s);
    auto* seven = find<QCheckBox>(u"chkTableMultiply7"_s);
    auto* all = find<QPushButton>(u"btnAllTablesMultiply"_s);
    ASSERT_NE(seven, nullptr);
    // Visible only because the window opens on the page of the latest drill, which is
    // multiplication. Box 13 exists but is hidden, since this grid ends at table 12.
    EXPECT_TRUE(find<QCheckBox>(u"chkTableMultiply12"_s)->isVisible());
    EXPECT_FALSE(find<QCheckBox>(u"chkTableMultiply13"_s)->isVisible()) << "a box for each row of the grid";
    EXPECT_FALSE(all->isEnabled()) << "none ticked is all tables already";
    EXPECT_TRUE(find<QLabel>(u"lblTablesMultiply"_s)->text().startsWith(u"None ticked: all tables"_s));

    seven->setFocus();
    QTest::keyClick(seven, Qt::Key_Space);
    // Tables are kept by operation, so ticking 7 here sets nothing for the other three.
    const std::map<std::string, std::set<int>, std::less<>> sevens{{"multiply", {7}}};
    EXPECT_EQ(record.people[0].tables, sevens);
    EXPECT_EQ(rig.state.CurrentPlayer.tables, sevens) << "the player who is playing follows";
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(seven);
    EXPECT_EQ(box->text(QAccessible::Name), u"Table 7"_s);
    EXPECT_TRUE(box->state().checked);
    EXPECT_TRUE(all->isEnabled());

    // A table holds both orders: 7 X 8 and 3 X 7 are practised, 3 X 4 is not.
    const QColor notYetAsked(u"#eeeeee"_s);
    // A cell is dimmed when neither of its numbers is a ticked table. 3 times 7 stays bright
    // through its second number although table 3 is not ticked; 12 times 12 has no 7 in it.
    const struct
    {
        int table;
        int number;
        QString name;
        bool dimmed;
    } cells[] = {
        {7, 8, u"7 times 8: fluent, due today"_s, false},
        {3, 7, u"3 times 7: not yet asked"_s, false},
        {3, 4, u"3 times 4: not yet asked, not set"_s, true},
        {12, 12, u"12 times 12: not yet asked, not set"_s, true},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.name.toStdString());
        EXPECT_EQ(cellName(grid, cell.table - 2, cell.number - 1), cell.name);
        QTableWidgetItem* item = grid->item(cell.table - 2, cell.number - 1);
        EXPECT_EQ(item->foreground().color() == FactGridTable::dimmedText(), cell.dimmed);
        // 7 times 8 is left out because it is fluent, so its background is not the colour of a
        // fact not yet asked.
        if (cell.number != 8) {
            EXPECT_EQ(item->background().color(), cell.dimmed ? FactGridTable::dimmed(notYetAsked) : notYetAsked);
        }
    }
    // A row's header follows its own table alone: 3 is dimmed even though the cell 3 times 7 in
    // that row is not.
    EXPECT_EQ(grid->verticalHeaderItem(3 - 2)->foreground().color(), FactGridTable::dimmedText());
    EXPECT_NE(grid->verticalHeaderItem(7 - 2)->foreground().color(), FactGridTable::dimmedText());

    rig.click(FormNames::frmProgress, u"btnAllTablesMultiply"_s);
    // The operation's entry is gone from the map, not kept with an empty set.
    EXPECT_TRUE(record.people[0].tables.empty()) << "none set: every table";
    EXPECT_TRUE(rig.state.CurrentPlayer.tables.empty());
    EXPECT_FALSE(seven->isChecked());
    EXPECT_EQ(cellName(grid, 3 - 2, 4 - 1), u"3 times 4: not yet asked"_s);
    EXPECT_NE(grid->item(3 - 2, 4 - 1)->foreground().color(), FactGridTable::dimmedText());
    EXPECT_FALSE(all->isEnabled());
}

TEST_F(ProgressScreen, tablesTheRecordRefusesToSaveAreToldAndShowAsTheRecordHoldsThem)
{
    // Tables set beforehand, so the test can tell a return to what the record holds from a plain
    // clearing of every box.
    record.people[0].tables = {{"add", {2, 5}}};
    open();
    find<QTabWidget>(u"tabProgress"_s)->setCurrentIndex(0);
    EXPECT_TRUE(find<QCheckBox>(u"chkTableAdd5"_s)->isChecked());
    // Turned on after opening, so the window shows good settings first and only the save fails.
    record.refuseSettings = true;
    rig.click(FormNames::frmProgress, u"chkTableAdd9"_s);
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].message.text, u"The settings could not be saved."_s);
    EXPECT_FALSE(find<QCheckBox>(u"chkTableAdd9"_s)->isChecked()) << "what the record holds";
    EXPECT_TRUE(find<QCheckBox>(u"chkTableAdd5"_s)->isChecked());
    // Addition is still limited to 2 and 5, so 9 plus 3 is outside the set. Had the tick on 9 been
    // kept, this cell would count as set.
    EXPECT_EQ(cellName(find<FactGridTable>(u"grdAdd"_s), 9 - 2, 3 - 1), u"9 plus 3: not yet asked, not set"_s);
}

TEST_F(ProgressScreen, opensOnTheOperationOfThePlayersLatestDrill_alsoWhenAnotherIsChosen)
{
    const PlayerId bo = record.add("Bo").id;
    // Older than the review below. If the latest drill were not the one that counts, Bo would open
    // on the division page instead.
    record.addDrill(bo, {0, 1'700'000'000'000, "divide", 10, false, DrillKind::Tables}, 60s);
    // A review is kept under the operation most of its facts are of.
    record.addDrill(bo, {0, 1'700'200'000'000, "subtract", 10, false, DrillKind::Review}, 30s);
    record.add("Cy");
    open();
    auto* tabs = find<QTabWidget>(u"tabProgress"_s);
    auto* players = find<QComboBox>(u"cboPlayer"_s);
    const struct
    {
        QString player;
        int tab;
    } cases[] = {{u"Ada"_s, 2}, {u"Bo"_s, 1}, {u"Cy"_s, 0}, {u"Ada"_s, 2}};
    // Ada comes up again after Cy, who has no drills and falls back to the first page. This shows
    // that the page is worked out anew at each choice and not left where it was.
    for (const auto& c : cases) {
        players->setCurrentText(c.player);
        EXPECT_EQ(tabs->currentIndex(), c.tab) << c.player.toStdString();
    }
}

TEST_F(ProgressScreen, theAdultReadsTheFactsDueInAllAndHowWellFluentFactsLastedARest)
{
    // 3 X 4 fluent, then quick and clean again after three weeks: it stayed.
    const DrillId drill = record.addDrill(ada, {0, 1'600'000'000'000, "multiply", 10, true, DrillKind::Tables}, 60s).id;
    // Two quick answers 40 days ago make the fact fluent. The third, 19 days ago, comes after a
    // rest of 21 days, which is more than two weeks, so it counts as a re-check that was passed.
    for (const std::int64_t daysAgo : {40, 40, 19})
        record.addAnswer(drill, {3, "X", 4, 12}, {0, 1000ms, rig.wallClock.utcMs - daysAgo * day});
    open();
    auto* figures = find<QLabel>(u"lblReviewFigures"_s);
    // Due: 7 X 8 and 3 X 4 after their rests, 12 - 5 missed.
    const QString kept = u"Kept after a rest of two weeks or more: 1 of 1 fluent fact re-checked stayed fluent."_s;
    EXPECT_EQ(figures->text(), u"Due for review today: 3 facts in all.\n"_s + kept);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(figures)->text(QAccessible::Name), figures->text())
        << "a screen reader reads it";

    const int reads = record.wholeReads;
    // Ticking 7 takes 3 X 4 off the list of facts due, since neither of its numbers is 7. 7 X 8
    // stays, and so does 12 - 5, because no tables are set for subtraction: 3 becomes 2. The
    // sentence on rests does not change.
    rig.click(FormNames::frmProgress, u"chkTableMultiply7"_s);
    EXPECT_EQ(figures->text(), u"Due for review today: 2 facts in all.\n"_s + kept)
        << "only the child's tables come back";
    EXPECT_EQ(record.wholeReads, reads) << "a table ticked does not read every answer again";
}

// Ada practised two days ago and today; the fixture's older answers make 7 X 8 fluent and due,
// 9 X 6 slow today, 12 - 5 missed long ago. Bea has never practised.
TEST_F(ProgressScreen, theSummaryTellsTheLastTwoWeeksOfTheChosenPlayerInWords)
{
    // Taken from the rig's clock, which the window uses too, so the days counted do not depend on
    // when the test runs.
    const std::int64_t now = rig.wallClock.utcMs;
    // Five minutes here and 125 seconds in the next drill make 425 seconds, told as 7 minutes. The
    // fixture's own drills are too old to count.
    record.addDrill(ada, {0, now - 2 * day, "multiply", 12, true, DrillKind::Tables}, 300s);
    record.addDrill(ada, {0, now - 60'000, "multiply", 12, true, DrillKind::Tables}, 125s);
    Player& bea = record.add("Bea");
    // Different from Ada's 3 seconds, so the words of the legend have to change with the player.
    bea.fluencyThreshold = 6000ms;
    open();

    EXPECT_EQ(find<QLabel>(u"lblPractised"_s)->text(), u"Practised on 2 of the last 14 days, 7 minutes in all."_s);
    EXPECT_EQ(find<QLabel>(u"lblGrowth"_s)->text(),
              u"Subtraction: 0 fluent (0 two weeks ago)\nMultiplication: 1 fluent (1 two weeks ago)"_s);
    // The missed fact comes first, then the slow one, then the fluent one that is due. The
    // non-breaking spaces keep each fact together when the line wraps.
    EXPECT_EQ(find<QLabel>(u"lblNext"_s)->text(),
              QString::fromUtf8("Next to practise: 12\u00a0\u2212\u00a05, 9\u00a0\u00d7\u00a06 and "
                                "7\u00a0\u00d7\u00a08"));
    auto* strip = find<PracticeStrip>(u"strPractice"_s);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->days().size(), 14u);
    // The strip runs from the oldest day to today. Today is one of the fourteen, so the first
    // square is 13 days back.
    EXPECT_EQ(strip->days().back().date, dayOf(now, 0));
    std::vector<QDate> practised;
    for (const PracticeStrip::Day& shown : strip->days()) {
        if (shown.practised)
            practised.push_back(shown.date);
    }
    EXPECT_EQ(practised, (std::vector<QDate>{dayOf(now, -2), dayOf(now, 0)}));
    const QLocale locale;
    EXPECT_EQ(strip->accessibleName(),
              u"Practised on 2 of the last 14 days: %1; %2"_s.arg(locale.toString(dayOf(now, -2), QLocale::LongFormat),
                                                                  locale.toString(dayOf(now, 0), QLocale::LongFormat)));
    EXPECT_EQ(strip->days().back().tip, locale.toString(dayOf(now, 0), QLocale::LongFormat) + u": 2 minutes"_s);
    EXPECT_EQ(strip->days().front().tip, locale.toString(dayOf(now, -13), QLocale::LongFormat) + u": not practised"_s);
    EXPECT_TRUE(find<QLabel>(u"lblLegendWords"_s)->text().contains(u"within 3 seconds"_s));

    // The same open window has to follow the new choice, so the strip found earlier is read again.
    find<QComboBox>(u"cboPlayer"_s)->setCurrentIndex(1);
    EXPECT_EQ(find<QLabel>(u"lblPractised"_s)->text(), u"Not practised in the last 14 days."_s);
    EXPECT_EQ(strip->accessibleName(), u"Not practised in the last 14 days."_s);
    // No square may keep a mark from Ada's days.
    EXPECT_TRUE(std::none_of(strip->days().begin(), strip->days().end(),
                             [](const PracticeStrip::Day& shown) { return shown.practised; }));
    EXPECT_FALSE(find<QLabel>(u"lblGrowth"_s)->isVisible()) << "no operation practised";
    EXPECT_FALSE(find<QLabel>(u"lblNext"_s)->isVisible());
    EXPECT_TRUE(find<QLabel>(u"lblLegendWords"_s)->text().contains(u"within 6 seconds"_s)) << "Bea's threshold";
}

// The strip sets each week apart from the one before where the desktop's week begins.
TEST_F(ProgressScreen, theCalendarStripSetsWeeksApartOnTheDesktopsFirstDayOfWeek)
{
    // Qt numbers the days from 1 for Monday to 7 for Sunday; both starts of the week are tried.
    for (const int firstDay : {1, 7}) {
        SCOPED_TRACE(firstDay);
        rig.services.firstDayOfWeek = firstDay;
        Form* window = open();
        auto* strip = find<PracticeStrip>(u"strPractice"_s);
        ASSERT_NE(strip, nullptr);
        // Holds the distance from each square to the one before it, so apart[i - 1] belongs to day
        // i. Fourteen days give thirteen distances.
        std::vector<int> apart;
        for (std::size_t i = 1; i < strip->days().size(); ++i)
            apart.push_back(strip->squareOf(i).left() - strip->squareOf(i - 1).left());
        // The smallest distance is the normal step. At most two of the thirteen can be the wider
        // ones before a new week, so a normal one is always among them.
        const int step = *std::min_element(apart.begin(), apart.end());
        for (std::size_t i = 1; i < strip->days().size(); ++i) {
            if (strip->days()[i].date.dayOfWeek() == firstDay) {
                EXPECT_GT(apart[i - 1], step) << i;
            } else {
                EXPECT_EQ(apart[i - 1], step) << i;
            }
        }
        // The wider gaps use up room as well, and the last square must still fit in the strip.
        EXPECT_LE(strip->squareOf(strip->days().size() - 1).right(), strip->width());
        // The next pass needs a window opened with the other first day.
        rig.forms.unload(window);
    }
}
