// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include <QRadioButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {
// The texts are compared whole, so any change of wording on the screen must be made here too. When
// both are due, this one is expected first.
const QString NumbersToUse = u"You need to choose the numbers to use."_s;
const QString SelectAnOrder = u"You need to select an order."_s;
} // namespace

// Each test gets a new fixture and with it a new rig, so state set by one test does not reach the
// next.
class SetupScreens : public testing::Test
{
protected:
    ScreenRig rig;

    // Goes the way a user does, through the choice screen, so the operation is set by the program.
    // The option decides which setup screen is open afterwards.
    void arriveAt(const char* operationOption)
    {
        rig.show(FormNames::frmChoose);
        rig.click(FormNames::frmChoose, QString::fromLatin1(operationOption));
        rig.click(FormNames::frmChoose, u"btnNext"_s);
    }
};

// One way of pressing Start too early. An empty level or order means that option is not clicked,
// and messages holds the expected texts in the order they appear.
struct StartCase
{
    const char* level;
    const char* order;
    std::vector<QString> messages;
};

// GoogleTest finds this overload through the type of its argument, so it must stay in the same
// namespace as StartCase. Empty strings are spelled out, as they would leave a gap in the failure
// text.
void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << (*c.level ? c.level : "no level") << ", " << (*c.order ? c.order : "no order");
}

class IncompleteStart : public testing::TestWithParam<StartCase>
{
};

TEST_P(IncompleteStart, saysWhatIsMissingAndStays)
{
    ScreenRig rig;
    rig.show(FormNames::frmChoose);
    rig.click(FormNames::frmChoose, u"optMultiply"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    for (const char* option : {GetParam().level, GetParam().order}) {
        // The first character of an empty string is its closing null, which skips the click.
        if (*option)
            rig.click(FormNames::frmStartMultiply, QString::fromLatin1(option));
    }
    rig.click(FormNames::frmStartMultiply, u"btnStart"_s);

    // Compares number, order and wording at once, so an extra or repeated box fails too.
    EXPECT_EQ(rig.messages.texts(), GetParam().messages);
    for (const auto& shown : rig.messages.shown) {
        EXPECT_EQ(shown.message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(shown.message.title, u"Numbrio"_s);
    }
    // The setup screen must still be there and no drill may have opened beside it.
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmStartMultiply});
}

// These are the three ways to leave something out. With both chosen the drill starts, which
// AcceptedStart tests.
INSTANTIATE_TEST_SUITE_P(MultiplyAndAdd, IncompleteStart,
                         testing::Values(StartCase{"", "", {NumbersToUse, SelectAnOrder}},
                                         StartCase{"", "OptInOrder", {NumbersToUse}},
                                         StartCase{"OptOld", "", {SelectAnOrder}}));

// The choices to click, followed by the state they must lead to. Subtraction and division pass an
// empty order, which startDrill() skips, and expect an empty orderMode.
struct DrillChoice
{
    const char* operation;
    const char* level;
    const char* order;
    int topNumber;
    const char* orderMode;
};

void PrintTo(const DrillChoice& c, std::ostream* out)
{
    *out << c.operation << " " << c.level << " " << c.order;
}

class AcceptedStart : public testing::TestWithParam<DrillChoice>
{
};

TEST_P(AcceptedStart, setsTheRangeOrderAndTimeThenOpensTheDrill)
{
    const DrillChoice& c = GetParam();
    ScreenRig rig;
    // Set before the drill starts and different from Moment{}, so a StartTime left at that value
    // would fail the comparison below.
    rig.clock.moment = Moment{} + 1234s;
    rig.startDrill(QString::fromLatin1(c.operation), QString::fromLatin1(c.level), QString::fromLatin1(c.order));

    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    EXPECT_EQ(rig.state.TopNumber, c.topNumber);
    EXPECT_EQ(rig.state.OrderMode, c.orderMode);
    EXPECT_EQ(rig.state.StartTime, rig.clock.moment);
    EXPECT_TRUE(rig.messages.shown.empty());
}

// The range depends on both operation and level: 10 or 20 for addition and subtraction, 5 or 12
// for multiplication and division. The young level of the last two screens' operations is tested
// below, where it is on from the start.
INSTANTIATE_TEST_SUITE_P(EachScreen, AcceptedStart,
                         testing::Values(DrillChoice{"optAdd", "OptYoung", "OptInOrder", 10, "InOrder"},
                                         DrillChoice{"optAdd", "OptOld", "OptAllRandom", 20, "RandomSmall"},
                                         DrillChoice{"optMultiply", "OptYoung", "OptAllRandom", 5, "RandomSmall"},
                                         DrillChoice{"optMultiply", "OptOld", "OptInOrder", 12, "InOrder"},
                                         DrillChoice{"optSubtract", "OptOld", "", 20, ""},
                                         DrillChoice{"optDivide", "OptOld", "", 12, ""}));

TEST_F(SetupScreens, divideOpensWithTheYoungLevelOnSoStartBeginsAtOnce)
{
    for (const auto& [option, topNumber] : {std::pair{"optSubtract", 10}, std::pair{"optDivide", 5}}) {
        // A new rig for each option, hiding the fixture's, so the second pass does not inherit the
        // drill opened by the first.
        ScreenRig rig;
        rig.show(FormNames::frmChoose);
        rig.click(FormNames::frmChoose, QString::fromLatin1(option));
        rig.click(FormNames::frmChoose, u"btnNext"_s);
        ASSERT_TRUE(rig.find<QRadioButton>(FormNames::FrmStartDivide, u"OptYoung"_s)->isChecked());
        EXPECT_EQ(rig.loaded(FormNames::FrmStartDivide)->focusWidget()->objectName(), u"OptYoung"_s);
        rig.press(FormNames::FrmStartDivide, Qt::Key_Return); // no default button: Enter does nothing
        EXPECT_TRUE(rig.loaded(FormNames::FrmStartDivide));
        // No level has been clicked, so the 10 or 5 checked next can come only from the option
        // that was already on.
        rig.click(FormNames::FrmStartDivide, u"btnStart"_s);
        EXPECT_EQ(rig.state.TopNumber, topNumber);
        EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    }
}

TEST_F(SetupScreens, backForgetsTheChoiceAndTheOtherScreenStartsWithNoExtraTries)
{
    arriveAt("optMultiply");
    // A value other than 0, so the check at the end shows that opening the other setup screen
    // resets it.
    rig.state.ExtraTries = 7;
    rig.click(FormNames::frmStartMultiply, u"btnBack"_s);

    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_EQ(rig.state.Operation, "");
    EXPECT_EQ(rig.state.BackFlag, "") << "the choice screen's Load clears it";
    // The buttons are checked apart from Operation, because a cleared state could still leave an
    // option marked on the screen.
    for (const char* option : {"optAdd", "optSubtract", "optMultiply", "optDivide"})
        EXPECT_FALSE(rig.find<QRadioButton>(FormNames::frmChoose, QString::fromLatin1(option))->isChecked());

    rig.click(FormNames::frmChoose, u"optDivide"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::FrmStartDivide});
    EXPECT_EQ(rig.state.ExtraTries, 0);
}

// A child whose multiplication, subtraction and division tables are set to the 2, 5 and 10 tables.
class ChosenTables : public testing::Test
{
protected:
    // Addition is left out on purpose: a later test needs an operation that has no tables set.
    ChosenTables()
    {
        rig.state.CurrentPlayer = {1, "Mia"};
        for (const char* operation : {"multiply", "subtract", "divide"})
            rig.state.CurrentPlayer.tables[operation] = tables;
        rig.recorder.use(recorder);
    }
    // Hands the switch back before any member is destroyed. The rig is declared after the recorder
    // and so goes first, and nothing it does while closing reaches the test's record.
    ~ChosenTables() override { rig.recorder.use(noRecorder()); }

    // The questions asked until the results show.
    std::vector<QString> askedToTheEnd()
    {
        std::vector<QString> asked;
        // The limit stops a drill that does not end from hanging the test. The longest drill asked
        // here has 90 questions, so 500 leaves ample room.
        while (rig.loaded(FormNames::frmMain) && asked.size() < 500) {
            // Read before answering, since the answer replaces the question or closes the screen.
            asked.push_back(rig.question());
            rig.answerRight(1);
        }
        return asked;
    }

    const std::set<int> tables{2, 5, 10};
    RecordingRecorder recorder;
    ScreenRig rig;
};

TEST_F(ChosenTables, aDrillInOrderAsksTheirQuestionsOfTheRangeTableByTable)
{
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    // The young level goes up to 5, so the 10 table adds nothing. Rounds 2 and 5 are chosen tables
    // and run from 1 to 5, while rounds 3 and 4 ask just their facts with 2 and 5: 5 + 2 + 2 + 5 =
    // 14.
    EXPECT_EQ(askedToTheEnd(), (std::vector<QString>{u"2 X 1"_s, u"2 X 2"_s, u"2 X 3"_s, u"2 X 4"_s, u"2 X 5"_s,
                                                     u"3 X 2"_s, u"3 X 5"_s, u"4 X 2"_s, u"4 X 5"_s, u"5 X 1"_s,
                                                     u"5 X 2"_s, u"5 X 3"_s, u"5 X 4"_s, u"5 X 5"_s}));
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    // Stops the test here if nothing was recorded, because the next lines read the first entry.
    ASSERT_EQ(recorder.began.size(), 1u);
    EXPECT_EQ(recorder.began[0].kind, DrillKind::Tables);
    EXPECT_EQ(recorder.began[0].operation, "multiply");
    EXPECT_TRUE(recorder.began[0].inOrder);
    EXPECT_EQ(recorder.answers.size(), 14u);
    ASSERT_EQ(recorder.ended.size(), 1u);
    EXPECT_TRUE(recorder.ended[0].finished);
}

// The options to click and the number of questions they must give. An empty order is not clicked.
struct TablesDrill
{
    const char* operation;
    const char* level;
    const char* order;
    std::size_t questions; // counted by hand
};

void PrintTo(const TablesDrill& c, std::ostream* out)
{
    *out << c.operation << " " << c.level << " " << c.order;
}

// ChosenTables is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class ChosenTablesDrawn : public ChosenTables, public testing::WithParamInterface<TablesDrill>
{
};

namespace {

// A question of a drill of the tables as the screen shows it, "12 - 5": the table of its round
// and the number drawn with it (for subtraction and division the answer), and the same fact in
// the other order, which the round of the number drawn asks.
struct Question
{
    int table;
    int drawn;
    QString turned;
};

// Undoes the joining done by question(). "12 - 5" gives table 5, drawn 7 and turned "12 - 7". "2 X
// 7" gives table 2, drawn 7 and turned "7 X 2".
Question parsed(const QString& question)
{
    // value() returns an empty string for a missing part, so a malformed question turns into zeros
    // instead of reading past the end of the list.
    const QStringList parts = question.split(u' ');
    const int a = parts.value(0).toInt();
    const QString sign = parts.value(1);
    const int b = parts.value(2).toInt();
    // Here the table is the second number and the drawn one is the answer, so turning the fact
    // swaps those two and keeps the first number.
    if (sign == u"-"_s || sign == u"/"_s) {
        const int answer = sign == u"-"_s ? a - b : a / b;
        return {b, answer, u"%1 %2 %3"_s.arg(a).arg(sign).arg(answer)};
    }
    return {a, b, u"%1 %2 %3"_s.arg(b).arg(sign).arg(a)};
}

} // namespace

// Each fact of their tables once, both orders of a table (7 X 2 and 2 X 7; for subtraction and
// division the number taken away or divided by and the answer), nothing else, drawn at random
// within each table.
TEST_P(ChosenTablesDrawn, askEachFactOfTheTablesOnceInBothOrders)
{
    const TablesDrill& c = GetParam();
    rig.startDrill(QString::fromLatin1(c.operation), QString::fromLatin1(c.level), QString::fromLatin1(c.order));
    // Stops if Start was refused, since there would be no questions to look at.
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    const int top = rig.state.TopNumber;
    const std::vector<QString> asked = askedToTheEnd();
    EXPECT_EQ(asked.size(), c.questions);
    // A set drops repeats, so equal sizes mean no question came twice. It also serves the search
    // for turned facts below.
    const std::set<QString> distinct(asked.begin(), asked.end());
    EXPECT_EQ(distinct.size(), asked.size()) << "each fact once";

    std::vector<Question> questions;
    for (const QString& shown : asked) {
        SCOPED_TRACE(shown.toStdString());
        // The reference is used within this pass only, as the next emplace_back() may move the
        // vector's contents.
        const Question& q = questions.emplace_back(parsed(shown));
        // Either side may belong to a chosen table: 3 X 5 counts through its 5, although 3 is not
        // chosen.
        EXPECT_TRUE(tables.contains(q.table) || tables.contains(q.drawn));
        EXPECT_LE(std::max(q.table, q.drawn), top);
        if (q.drawn >= 2) { // there is no table of 1 to ask it the other way round
            EXPECT_TRUE(distinct.contains(q.turned)) << "not asked: " << q.turned.toStdString();
        }
    }
    // Compares the round alone, so any order within a table passes, but going back to an earlier
    // table fails.
    const auto byTable = [](const Question& x, const Question& y) { return x.table < y.table; };
    const auto inOrder = [](const Question& x, const Question& y) {
        return std::pair(x.table, x.drawn) < std::pair(y.table, y.drawn);
    };
    EXPECT_TRUE(std::is_sorted(questions.begin(), questions.end(), byTable)) << "table by table";
    // The draw must break the ascending order at least once. The rig's random source has a fixed
    // seed, which keeps this result the same from run to run.
    EXPECT_FALSE(std::is_sorted(questions.begin(), questions.end(), inOrder)) << "drawn within each table";
    ASSERT_EQ(recorder.began.size(), 1u);
    EXPECT_EQ(recorder.began[0].kind, DrillKind::Tables);
    EXPECT_FALSE(recorder.began[0].inOrder);
}

// Rounds start at 2. Up to 12, the three chosen tables have 12 facts each and the 8 others 3 each:
// 36 + 24 = 60. Up to 10 it is 3 x 10 + 6 x 3 = 48. Up to 5 the 10 table drops out: 2 x 5 + 2 x 2
// = 14.
INSTANTIATE_TEST_SUITE_P(EachOperation, ChosenTablesDrawn,
                         testing::Values(TablesDrill{"optMultiply", "OptOld", "OptAllRandom", 60},
                                         TablesDrill{"optSubtract", "OptYoung", "", 48},
                                         TablesDrill{"optDivide", "OptYoung", "", 14}));

TEST_F(ChosenTables, anOperationWithoutTablesSetAsksItsWholeRange)
{
    rig.startDrill(u"optAdd"_s, u"OptYoung"_s, u"OptInOrder"_s);
    // The full range up to 10: rounds 2 to 10 with 1 to 10 in each, 9 x 10 = 90.
    EXPECT_EQ(askedToTheEnd().size(), 90u);
    EXPECT_EQ(recorder.answers.size(), 90u);
}

// Here operation is the name of the option to click, and token is the key under which the player's
// tables for it are stored. The message is kept as UTF-16 and made into a QString in the test.
struct OutOfRange
{
    const char* operation;
    const char* token;
    const char* level;
    const char* order;
    std::set<int> tables;
    const char16_t* message;
};

void PrintTo(const OutOfRange& c, std::ostream* out)
{
    *out << c.operation << " " << c.level;
}

class TablesOutOfRange : public ChosenTables, public testing::WithParamInterface<OutOfRange>
{
};

TEST_P(TablesOutOfRange, startSaysWhichTablesAndWhatToDoAndStays)
{
    const OutOfRange& c = GetParam();
    // Replaces the 2, 5 and 10 tables from the fixture, and must come before Start reads them.
    rig.state.CurrentPlayer.tables[c.token] = c.tables;
    rig.startDrill(QString::fromLatin1(c.operation), QString::fromLatin1(c.level), QString::fromLatin1(c.order));

    // Finds the setup screen that stayed open. The same name is then expected for the window under
    // the message.
    const QString setup =
        rig.loaded(FormNames::frmStartMultiply) ? FormNames::frmStartMultiply : FormNames::FrmStartDivide;
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{setup});
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    // Compares the whole message with the one warningMessage() builds, not just its text.
    EXPECT_EQ(rig.messages.shown[0].message, warningMessage(QString::fromUtf16(c.message)));
    EXPECT_EQ(rig.messages.shown[0].over, setup);
    EXPECT_TRUE(recorder.began.empty()) << "no drill starts";
}

// The advice depends on whether the larger level would help. Tables 10 and 12 are out of reach up
// to 5 but not up to 12, so larger numbers are offered. Tables 13, 15 and 20 lie beyond 12 as
// well, so only changing the tables is left. Subtraction reaches 20, so its 15 gets the first
// advice. The cases also cover lists of one, two and three tables.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TablesOutOfRange,
    testing::Values(OutOfRange{"optMultiply",
                               "multiply",
                               "OptYoung",
                               "OptInOrder",
                               {10, 12},
                               u"Tables set for Mia: 10 and 12. The numbers chosen do not go that far. Choose larger "
                               u"numbers, or change the tables in Progress."},
                    OutOfRange{"optMultiply",
                               "multiply",
                               "OptOld",
                               "OptAllRandom",
                               {13, 15, 20},
                               u"Tables set for Mia: 13, 15 and 20. No numbers of this drill go that far. Change the "
                               u"tables in Progress."},
                    OutOfRange{"optSubtract",
                               "subtract",
                               "OptYoung",
                               "",
                               {15},
                               u"Tables set for Mia: 15. The numbers chosen do not go that far. Choose larger numbers, "
                               u"or change the tables in Progress."},
                    OutOfRange{"optDivide",
                               "divide",
                               "OptYoung",
                               "",
                               {6, 7},
                               u"Tables set for Mia: 6 and 7. The numbers chosen do not go that far. Choose larger "
                               u"numbers, or change the tables in Progress."}));

TEST_F(ChosenTables, afterTheMessageTheLargerNumbersStartTheDrill)
{
    // Both tables lie above 5, the young level's limit, and within 12, so the first Start is
    // refused and the second accepted.
    rig.state.CurrentPlayer.tables["divide"] = {6, 7};
    rig.startDrill(u"optDivide"_s, u"OptYoung"_s);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::FrmStartDivide});
    rig.click(FormNames::FrmStartDivide, u"OptOld"_s);
    rig.click(FormNames::FrmStartDivide, u"btnStart"_s);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    // Still the one box from the first try: the second Start must not add another.
    EXPECT_EQ(rig.messages.shown.size(), 1u);
    // Up to 12: divided by 6 or by 7 (12 each), or giving 6 or 7 (2 in each of the 9 other tables).
    EXPECT_EQ(askedToTheEnd().size(), 42u);
}
