// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"
#include "platform/CaptionFit.h"
#include "screens/frmTimeEnd.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Plays whole drills through a ScreenRig and checks the results window that takes the drill
// screen's place: its message, its list of missed facts, its line about growth and its buttons. A
// test starts a drill, answers by way of the rig and then reads the form that is loaded. Time
// comes from the rig's clock, which the tests move by hand, so minutes and seconds in the message
// can be compared exactly. The fixtures differ in what lies behind the window: a drill for every
// operation, a clean division drill, a drill with chosen misses, and a player with earlier answers
// on record.
struct WholeLoop
{
    const char* operation;
    const char* level;
    // Empty in the subtraction and division rows, which choose no order.
    const char* order;
    // What answerRight() must return when it plays the drill to its end: with OptYoung, 90 for
    // adding and subtracting, 20 for multiplying and dividing.
    int questions;
    // Title of the exit question. It does not simply follow the operation: the adding and
    // subtracting rows expect "Multiplication Table" too, and only division has a title of its
    // own.
    const char* exitTitle;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WholeLoop. Without it a failing case would print the struct as raw bytes.
void PrintTo(const WholeLoop& c, std::ostream* out)
{
    *out << c.operation << " " << c.level << " " << c.order;
}

class Results : public testing::TestWithParam<WholeLoop>
{
};

TEST_P(Results, followAWholeDrillAndExitAsksUnderTheRightTitle)
{
    const WholeLoop& c = GetParam();
    ScreenRig rig;
    // The clock must be set before the drill starts, because the time in the message is counted
    // from that start.
    rig.clock.moment = Moment{} + 5h;
    rig.startDrill(QString::fromLatin1(c.operation), QString::fromLatin1(c.level), QString::fromLatin1(c.order));
    // 61 seconds is 1 minute and 1 second, so one run checks both singular forms, while the 0
    // tries check the plural.
    rig.clock.moment += 61s;
    // Called without a count, answerRight() goes on until the drill is over and returns how many
    // questions it answered.
    EXPECT_EQ(rig.answerRight(), c.questions);

    // Comparing the whole list also proves that the drill screen has been unloaded, not just
    // covered.
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    const QString expected = u"It took you 1 minute and 1 second\nand 0 extra tries\nto complete your Numbrio."_s;
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s)->text(), expected);
    Form* results = rig.loaded(FormNames::frmTimeEnd);
    EXPECT_EQ(results->focusWidget()->objectName(), u"BtnStartOver"_s);
    // Nothing missed, so the window is as it always was: its own size, no list, two buttons.
    EXPECT_EQ(results->size(), QSize(pixelsFromTwips(5580), pixelsFromTwips(2520)));
    EXPECT_EQ(results->findChild<QWidget*>(u"lblMissed"_s), nullptr);
    EXPECT_EQ(results->findChildren<QPushButton*>().size(), 2);

    rig.click(FormNames::frmTimeEnd, u"btnExit"_s); // answered No
    const Message question{u"Do you want to exit now?"_s, QString::fromLatin1(c.exitTitle), MessageButtons::YesNo,
                           MessageIcon::Exclamation};
    // An assertion and not an expectation, since the next line reads element 0 and that would be
    // undefined on an empty list.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].message, question);
    // No leaves the window loaded and its message unchanged.
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s)->text(), expected);
}

// GoogleTest numbers these cases by position, /0 to /3, so moving a row changes the name under
// which it is reported or filtered.
INSTANTIATE_TEST_SUITE_P(EveryOperation, Results,
                         testing::Values(WholeLoop{"optAdd", "OptYoung", "OptInOrder", 90, "Multiplication Table"},
                                         WholeLoop{"optSubtract", "OptYoung", "", 90, "Multiplication Table"},
                                         WholeLoop{"optMultiply", "OptYoung", "OptAllRandom", 20,
                                                   "Multiplication Table"},
                                         WholeLoop{"optDivide", "OptYoung", "", 20, "Division Table"}));

// Starts every test at the results of a clean division drill. The clock is not moved, so tests
// that care about time have to move it themselves.
class ResultsScreen : public testing::Test
{
protected:
    ScreenRig rig;
    void SetUp() override
    {
        rig.startDrill(u"optDivide"_s, u"OptYoung"_s);
        rig.answerRight();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // loaded form without checking the pointer again.
        ASSERT_TRUE(rig.loaded(FormNames::frmTimeEnd));
    }
};

TEST_F(ResultsScreen, messageStandsOnTheCentreLineEvenWhenResized)
{
    Form* results = rig.loaded(FormNames::frmTimeEnd);
    auto* message = rig.find<QLabel>(FormNames::frmTimeEnd, u"lblTimeMsg"_s);
    // One pixel of difference is allowed for whole-number rounding. A label 100 pixels wide,
    // centred in a window of 200, covers x 50 to 149; QRect gives its centre as 99, against 200 /
    // 2 = 100.
    EXPECT_LE(std::abs(message->geometry().center().x() - results->width() / 2), 1);
    EXPECT_GE(message->width(), message->sizeHint().width());
    // Widening the window moves its centre line by 100 pixels, so a label placed just once, when
    // the window opened, would fail the second check.
    results->resize(results->width() + 200, results->height());
    EXPECT_LE(std::abs(message->geometry().center().x() - results->width() / 2), 1);
}

TEST_F(ResultsScreen, exitConfirmedShowsTheSplashWhichEndsTheProgramSixSecondsLater)
{
    // Queued before the click, because the question is asked and answered while the click is being
    // handled. With nothing queued the answer is No.
    rig.messages.answers = {MessageAnswer::Yes};
    rig.click(FormNames::frmTimeEnd, u"btnExit"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmSplash});
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmSplash, u"lblProductName"_s)->text(), u"Numbrio"_s);
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmSplash, u"lblVersion"_s)->text(), u"Version 3.0.0"_s);

    auto* farewell = rig.loaded(FormNames::frmSplash)->findChild<QTimer*>(u"tmrClose"_s);
    ASSERT_NE(farewell, nullptr);
    EXPECT_EQ(farewell->interval(), 6000);
    EXPECT_TRUE(farewell->isActive());
    // The splash is up but the program has not ended yet; that is left to the timer.
    EXPECT_EQ(rig.ends, 0);
    // Setting the interval of a running QTimer starts it anew with the new value, so it fires as
    // soon as events are processed. qWaitFor below processes them, for up to two seconds.
    farewell->setInterval(0); // six seconds, compressed
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.ends == 1; }, 2000));
}

TEST_F(ResultsScreen, startOverBeginsAgainWithAFreshCount)
{
    // A leftover count put in by hand. The clean drill of the fixture ends with 0, which could not
    // show whether the next drill resets it.
    rig.state.ExtraTries = 4;
    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    EXPECT_EQ(rig.state.Operation, "");

    // Time spent between the drills. If the second drill kept the first one's start, the message
    // would say 12 minutes and 2 seconds instead of 2 and 2.
    rig.clock.moment += 10min;
    rig.startDrill(u"optAdd"_s, u"OptYoung"_s, u"OptAllRandom"_s);
    EXPECT_EQ(rig.state.ExtraTries, 0);
    // The order is random, so the test counts on 0 being wrong for whichever fact comes first.
    // This gives the single extra try, in the singular.
    rig.type(FormNames::frmMain, u"0"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.clock.moment += 2min + 2s;
    // Begins with the question just missed, which is still the current one, and goes on to the end
    // of the drill.
    rig.answerRight();
    EXPECT_EQ(rig.state.ResultText, "It took you 2 minutes and 2 seconds\nand 1 extra try\nto complete your Numbrio.");
}

TEST_F(ResultsScreen, closeBoxEndsTheProgramWithoutTheSplash)
{
    // Goes round btnExit: no form is left loaded and the end is counted at once, with no timer to
    // wait for.
    rig.loaded(FormNames::frmTimeEnd)->close();
    EXPECT_TRUE(rig.loadedForms().empty());
    EXPECT_EQ(rig.ends, 1);
}

// A division drill (20 questions) that went wrong on some of them.
class ResultsWithMisses : public testing::Test
{
protected:
    // Answers the first `misses` questions wrong once (the first one twice), then right, and
    // the rest right; returns the facts missed, as the results write them.
    std::vector<QString> drillMissing(int misses)
    {
        // Fixes the start. The clock then stands still for the whole drill, so its results report
        // 0 minutes and 0 seconds unless a test moves the time.
        rig.clock.moment = Moment{} + 5h;
        rig.startDrill(u"optDivide"_s, u"OptYoung"_s);
        std::vector<QString> missed;
        // `misses` must not exceed the 20 questions of the drill, because every round needs a
        // question on the screen.
        for (int i = 0; i < misses; ++i) {
            // Has to be read before the right answer is given, since that moves the drill on to
            // the next question.
            missed.push_back(rig.question() + u" = "_s + rig.rightAnswer());
            // The first fact is missed twice so that tries and missed facts differ:
            // drillMissing(3) makes 2 + 1 + 1 = 4 extra tries but returns three facts.
            for (int wrong = 0; wrong < (i == 0 ? 2 : 1); ++wrong) {
                rig.type(FormNames::frmMain, u"0"_s);
                rig.press(FormNames::frmMain, Qt::Key_Return);
            }
            // The question stays after a wrong answer, so this answers the same one and moves on.
            rig.answerRight(1);
        }
        rig.answerRight();
        // Drops the messages that the wrong answers brought up, so a test sees only those it
        // causes itself.
        rig.messages.shown.clear();
        return missed;
    }

    // Gives null when the window has no such label, which the tests use to check that a list is
    // absent.
    QLabel* label(const QString& name) const { return rig.find<QLabel>(FormNames::frmTimeEnd, name); }
    QWidget* control(const QString& name) const { return rig.find<QWidget>(FormNames::frmTimeEnd, name); }
    QString focused() const { return rig.loaded(FormNames::frmTimeEnd)->focusWidget()->objectName(); }

    // Answers the drill screen's questions right until it goes; returns the questions asked.
    std::vector<QString> practiseToTheEnd()
    {
        std::vector<QString> asked;
        // The limit of 100 ends the loop if the drill screen does not go away, so a broken drill
        // fails the comparison afterwards instead of hanging the run.
        while (rig.loaded(FormNames::frmMain) && asked.size() < 100) {
            // Written in the same form as the facts from drillMissing(), so the two lists can be
            // compared directly.
            asked.push_back(rig.question() + u" = "_s + rig.rightAnswer());
            rig.answerRight(1);
        }
        return asked;
    }

    ScreenRig rig;
};

namespace {

QString lines(const std::vector<QString>& texts)
{
    QStringList joined(texts.begin(), texts.end());
    return joined.join(u'\n');
}

// Takes its list by value and sorts the copy. It is for comparing rounds whose order of questions
// the test leaves open.
std::vector<QString> sorted(std::vector<QString> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace

TEST_F(ResultsWithMisses, listTheFactsUnderTheMessageInAWindowGrownDownward)
{
    // Three facts and four extra tries: the fact missed twice stands in the list once, and the
    // list keeps the order in which the facts were asked.
    const std::vector<QString> missed = drillMissing(3);
    Form* results = rig.loaded(FormNames::frmTimeEnd);
    EXPECT_EQ(label(u"lblTimeMsg"_s)->text(),
              u"It took you 0 minutes and 0 seconds\nand 4 extra tries\nto complete your Numbrio."_s);
    QLabel* list = label(u"lblMissed"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), lines(missed));
    // The width stays at the design size; the room for the list is gained in height alone.
    EXPECT_EQ(results->width(), pixelsFromTwips(5580));
    EXPECT_GT(results->height(), pixelsFromTwips(2520));

    // Message, list and the row of buttons one under the other, each whole, none overlapping.
    const QRect message = label(u"lblTimeMsg"_s)->geometry();
    // QRect::bottom() is the last row inside the rectangle, so a strict comparison means that the
    // two do not share a row of pixels.
    EXPECT_LT(message.bottom(), list->geometry().top());
    for (const QString& button : {u"BtnStartOver"_s, u"btnPractise"_s, u"btnExit"_s}) {
        EXPECT_LT(list->geometry().bottom(), control(button)->geometry().top()) << button.toStdString();
        EXPECT_TRUE(results->rect().contains(control(button)->geometry())) << button.toStdString();
        EXPECT_TRUE(captionShowsWhole(*control(button))) << button.toStdString();
    }
    // At least as large as the label's own size hint, so no line of the list is cut off.
    EXPECT_GE(list->width(), list->sizeHint().width());
    EXPECT_GE(list->height(), list->sizeHint().height());
    // The list has to follow the centre line as the message does, not just be centred when the
    // window opens.
    results->resize(results->width() + 300, results->height());
    for (const QLabel* centred : {label(u"lblTimeMsg"_s), list})
        EXPECT_LE(std::abs(centred->geometry().center().x() - results->width() / 2), 1);

    // Practise These comes between Start Over, which has the focus as before, and Exit.
    EXPECT_EQ(focused(), u"BtnStartOver"_s);
    rig.press(FormNames::frmTimeEnd, Qt::Key_Tab);
    EXPECT_EQ(focused(), u"btnPractise"_s);
    rig.press(FormNames::frmTimeEnd, Qt::Key_Tab);
    EXPECT_EQ(focused(), u"btnExit"_s);
    EXPECT_EQ(qobject_cast<QPushButton*>(control(u"btnPractise"_s))->text(), u"Practise These"_s);
}

TEST_F(ResultsWithMisses, listTheFirstOnesAndACountOfTheRestWhenThereAreMany)
{
    std::vector<QString> missed = drillMissing(12);
    QLabel* list = label(u"lblMissed"_s);
    // Of 12 missed facts the first 7 are written out and the other 12 - 7 = 5 are counted in an
    // eighth line.
    missed.resize(7);
    missed.push_back(u"and 5 more"_s);
    EXPECT_EQ(list->text(), lines(missed));
    EXPECT_LT(list->geometry().bottom(), control(u"BtnStartOver"_s)->geometry().top());
    EXPECT_GE(list->height(), list->sizeHint().height());
}

TEST_F(ResultsWithMisses, practiseTheseAsksJustThoseFactsFromTheKeyboardThenReportsTheRound)
{
    const std::vector<QString> missed = drillMissing(3);
    // Time spent looking at the results. It must not count towards the practice round, whose clock
    // is checked at 00:00 below.
    rig.clock.moment += 3min;
    // Start Over has the focus at first, so one Tab reaches Practise These and Space presses it.
    rig.press(FormNames::frmTimeEnd, Qt::Key_Tab);
    rig.press(FormNames::frmTimeEnd, Qt::Key_Space);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
    EXPECT_EQ(rig.drillClock(), u"00:00"_s);
    EXPECT_EQ(rig.state.ExtraTries, 0);

    rig.clock.moment += 42s;
    const std::vector<QString> asked = practiseToTheEnd();
    // Compared sorted, since the round must ask the same facts but may ask them in another order.
    EXPECT_EQ(sorted(asked), sorted(missed));
    // No "Try Again!" came up in the round. This works because drillMissing() cleared the earlier
    // ones.
    EXPECT_TRUE(rig.messages.shown.empty());

    // A clean round: its own time, from the press, and the results as they are with nothing missed.
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(label(u"lblTimeMsg"_s)->text(),
              u"It took you 0 minutes and 42 seconds\nand 0 extra tries\nto complete your Numbrio."_s);
    EXPECT_EQ(control(u"lblMissed"_s), nullptr);
    EXPECT_EQ(control(u"btnPractise"_s), nullptr);
    EXPECT_EQ(rig.loaded(FormNames::frmTimeEnd)->size(), QSize(pixelsFromTwips(5580), pixelsFromTwips(2520)));
}

TEST_F(ResultsWithMisses, practiceRoundLeftByExitReportsItsOwnTriesAndMisses)
{
    drillMissing(3);
    rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
    // Kept before anything is typed; it is the one fact that this round will miss.
    const QString first = rig.question() + u" = "_s + rig.rightAnswer();
    rig.type(FormNames::frmMain, u"99"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    EXPECT_EQ(rig.messages.texts(), std::vector<QString>{u"Try Again!"_s});
    // Text that is not a number costs no try: after 99 and abc the message below still says 1
    // extra try.
    rig.type(FormNames::frmMain, u"abc"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.clock.moment += 75s;
    // Leaving early still leads to the results. The facts not reached in this round are not listed
    // as missed.
    rig.click(FormNames::frmMain, u"btnExit"_s);

    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(label(u"lblTimeMsg"_s)->text(),
              u"It took you 1 minute and 15 seconds\nand 1 extra try\nto complete your Numbrio."_s);
    EXPECT_EQ(label(u"lblMissed"_s)->text(), first);

    // Again, until a round is clean.
    rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
    // The new round asks the single fact missed in the last round, not the three of the original
    // drill.
    EXPECT_EQ(practiseToTheEnd(), std::vector<QString>{first});
    EXPECT_EQ(control(u"btnPractise"_s), nullptr);
}

TEST_F(ResultsWithMisses, afterAPracticeRoundExitAsksUnderTheOperationsTitleAndStartOverAsksTheTablesAgain)
{
    drillMissing(2);
    rig.click(FormNames::frmTimeEnd, u"btnPractise"_s);
    // One miss in the practice round, so that its results offer another round. A clean round would
    // leave no btnPractise to find below.
    rig.type(FormNames::frmMain, u"0"_s);
    rig.press(FormNames::frmMain, Qt::Key_Return);
    practiseToTheEnd();
    ASSERT_NE(control(u"btnPractise"_s), nullptr);
    // Removes the "Try Again!" of the miss, so the exit question is message 0.
    rig.messages.shown.clear();

    rig.click(FormNames::frmTimeEnd, u"btnExit"_s); // answered No
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    // A practice round has no title of its own; the question keeps that of the division drill it
    // came from.
    EXPECT_EQ(rig.messages.shown[0].message, (Message{u"Do you want to exit now?"_s, u"Division Table"_s,
                                                      MessageButtons::YesNo, MessageIcon::Exclamation}));
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});

    rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
    // Another operation with a fixed order: starting at 2 X 1 and running to 20 questions shows
    // that the tables are asked again and not the practised facts.
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    EXPECT_EQ(rig.question(), u"2 X 1"_s);
    EXPECT_EQ(rig.answerRight(), 20);
    EXPECT_EQ(control(u"lblMissed"_s), nullptr) << "nothing of the practice round is left";

    rig.messages.answers = {MessageAnswer::Yes};
    rig.click(FormNames::frmTimeEnd, u"btnExit"_s);
    // Messages add up in `shown`, so the newest is the last one; the question answered No is still
    // in front of it.
    EXPECT_EQ(rig.messages.shown.back().message.title, u"Multiplication Table"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmSplash});
}

// A child whose record holds earlier answers: 2 X 1 and 2 X 2 once quick and clean (one more
// makes them fluent), 2 X 3 fluent already.
class ResultsWithGrowth : public testing::Test
{
protected:
    ResultsWithGrowth()
    {
        // The player and the record have to be in place before a drill starts, so they are set
        // here and not in the tests.
        rig.state.CurrentPlayer = record.add("Mia");
        rig.services.record = &record;
        const DrillId earlier = record.addDrill(1, {0, 0, "multiply", 5, true, DrillKind::Tables}, 60s).id;
        // Two quick answers make 2 X 3 fluent beforehand, so a drill that asks it again must not
        // name it as new.
        for (const Attempt& attempt : {quick, quick})
            record.addAnswer(earlier, {2, "X", 3, 6}, attempt);
        // One quick answer each leaves 2 X 1 and 2 X 2 one short. Facts without earlier answers,
        // such as 2 X 5, get only their first in a drill and so are not named either.
        for (int b : {1, 2})
            record.addAnswer(earlier, {2, "X", b, 2 * b}, quick);
    }

    QLabel* growth() const { return rig.find<QLabel>(FormNames::frmTimeEnd, u"lblGrowth"_s); }
    QWidget* control(const QString& name) const { return rig.find<QWidget>(FormNames::frmTimeEnd, name); }

    // No wrong answers, one second taken, at time 0.
    const Attempt quick{0, 1s, 0};
    // Declared before the rig, which holds a pointer to it: members are destroyed in reverse
    // order, so the record outlives the rig.
    FakeProgressRecord record;
    ScreenRig rig;
};

TEST_F(ResultsWithGrowth, factsMadeFluentAreNamedBeneathTheResultsInAWindowGrownOnlyAsTheyNeed)
{
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    rig.answerRight();
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    // 2 X 3 is left out because it was fluent before the drill.
    EXPECT_EQ(rig.state.LastGrowth.newlyFluent, (std::vector<Fact>{{2, "X", 1, 2}, {2, "X", 2, 4}}));

    QLabel* line = growth();
    ASSERT_NE(line, nullptr);
    const QString text = u"New: 2 \u00d7 1 and 2 \u00d7 2 came quick and clean"_s;
    EXPECT_EQ(line->text(), text);
    EXPECT_EQ(line->accessibleName(), text);
    EXPECT_TRUE(line->wordWrap());
    EXPECT_TRUE(line->isVisible());

    // Under the message, above the buttons, whole; the window as wide as it always was and only
    // as much taller as the line needs: the buttons stay where they were unless the line needs
    // their room (how much room the message leaves depends on the system's fonts), and then
    // come just below it.
    Form* results = rig.loaded(FormNames::frmTimeEnd);
    EXPECT_LT(control(u"lblTimeMsg"_s)->geometry().bottom(), line->geometry().top());
    // The line wraps, so the height it needs depends on its width; a fixed height could cut off a
    // second row.
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_TRUE(results->rect().contains(line->geometry()));
    for (const QString& button : {u"BtnStartOver"_s, u"btnExit"_s}) {
        const QRect place = control(button)->geometry();
        EXPECT_LT(line->geometry().bottom(), place.top()) << button.toStdString();
        // 1680 twips is where the buttons stand when the line fits above them. Only if they have
        // moved is the gap limited, to one line of text.
        const bool moved = place.top() != pixelsFromTwips(1680);
        if (moved) {
            EXPECT_LE(place.top() - line->geometry().bottom(), line->fontMetrics().lineSpacing())
                << button.toStdString();
        }
        // The space below the buttons is the same in either case: 2520 - 1680 - 615 = 225 twips.
        // The extra 1 is there because bottom() is the last row inside the button.
        EXPECT_EQ(results->height() - place.bottom() - 1, pixelsFromTwips(2520 - 1680 - 615)) << button.toStdString();
    }
    EXPECT_EQ(results->width(), pixelsFromTwips(5580));
    EXPECT_EQ(results->focusWidget()->objectName(), u"BtnStartOver"_s);
}

TEST_F(ResultsWithGrowth, linesThatNeedMoreRoomGrowTheWindowDownwardBeneathTheMisses)
{
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    // Answers 2 X 1, 2 X 2 and 2 X 3, which brings up 2 X 4 as the one to miss.
    rig.answerRight(3);
    rig.type(FormNames::frmMain, u"0"_s); // 2 X 4 missed, then right
    rig.press(FormNames::frmMain, Qt::Key_Return);
    rig.answerRight();
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});

    Form* results = rig.loaded(FormNames::frmTimeEnd);
    QLabel* line = growth();
    ASSERT_NE(line, nullptr);
    // The same text as after a clean drill: a miss on another fact takes nothing from the two made
    // fluent.
    EXPECT_EQ(line->text(), u"New: 2 \u00d7 1 and 2 \u00d7 2 came quick and clean"_s);
    const QRect list = control(u"lblMissed"_s)->geometry();
    EXPECT_LT(list.bottom(), line->geometry().top());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    for (const QString& button : {u"BtnStartOver"_s, u"btnPractise"_s, u"btnExit"_s}) {
        EXPECT_LT(line->geometry().bottom(), control(button)->geometry().top()) << button.toStdString();
        EXPECT_TRUE(results->rect().contains(control(button)->geometry())) << button.toStdString();
    }
    EXPECT_EQ(results->width(), pixelsFromTwips(5580));
    // Measured against the design height for these misses without a growth line, so the line must
    // have added height of its own. The design is in twips, hence the division.
    EXPECT_GT(results->height(), frmTimeEnd::designFor(rig.state.Misses).height / twipsPerPixel);
}

TEST_F(ResultsWithGrowth, aDrillLeftEarlyTellsWhatItGrewSoFar)
{
    // Both ways out of the drill must give the same text, which counts on the first pass leaving 2
    // X 1 in the record as the fixture set it.
    for (const bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox);
        // True only on the second pass, when the results of the first are still open and have to
        // make way for a new drill.
        if (rig.loaded(FormNames::frmTimeEnd))
            rig.click(FormNames::frmTimeEnd, u"BtnStartOver"_s);
        rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
        // Only 2 X 1 is answered, so 2 X 2 is not named although one more quick answer would make
        // it fluent.
        rig.answerRight(1);
        if (byCloseBox)
            rig.loaded(FormNames::frmMain)->close();
        else
            rig.click(FormNames::frmMain, u"btnExit"_s);
        ASSERT_NE(growth(), nullptr);
        EXPECT_EQ(growth()->text(), u"New: 2 \u00d7 1 came quick and clean"_s);
    }
}

TEST_F(ResultsWithGrowth, aRecordThatCannotBeReadLeavesTheDrillToRunAndTellsNoGrowth)
{
    // Set before the drill starts, so reads of the record fail from the beginning. The same
    // answers would otherwise make two facts fluent.
    record.readFault = "database disk image is malformed";
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    EXPECT_EQ(rig.answerRight(), 20);
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_TRUE(rig.state.LastGrowth.newlyFluent.empty());
    EXPECT_EQ(growth(), nullptr);
}

TEST_F(ResultsWithGrowth, aDrillThatGrewNothingShowsTheResultsAsBefore)
{
    rig.clock.moment = Moment{} + 1h;
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    // Answered one at a time so that the clock can move before every answer. A single
    // answerRight() would give them all at the same moment, and so quickly.
    while (rig.loaded(FormNames::frmMain)) {
        rig.clock.moment += 4s; // slower than the threshold
        rig.answerRight(1);
    }
    ASSERT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
    EXPECT_EQ(growth(), nullptr);
    // With no growth and no misses the window keeps its design size, with no room left for an
    // empty line.
    EXPECT_EQ(rig.loaded(FormNames::frmTimeEnd)->size(), QSize(pixelsFromTwips(5580), pixelsFromTwips(2520)));
}
