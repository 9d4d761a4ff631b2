// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"

#include "platform/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A plain frame, such as the etched rule, is drawing only: a screen reader passes over it.
bool isDecoration(const QWidget* widget)
{
    return widget->metaObject() == &QFrame::staticMetaObject;
}

// Presses a button as a screen reader does, through its accessible press action, which no
// modal window stands in the way of. The press shows for 100 ms before it clicks.
void startPressAsScreenReader(QAbstractButton* button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

// What a screen reader finds through Qt's accessibility interfaces. (That changes are
// announced is seen through the real AT-SPI bus, in tests/accessibility.)
class Accessibility : public testing::Test
{
protected:
    // Every control of the window that is shown has a name a screen reader can say.
    void expectEveryControlNamed(const QString& form)
    {
        for (QWidget* widget : rig.loaded(form)->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || !widget->isVisibleTo(rig.loaded(form)) || isDecoration(widget))
                continue; // the toolkit's own parts, hidden ones, and the etched rule
            EXPECT_FALSE(accessibleName(widget).trimmed().isEmpty())
                << form.toStdString() << "." << widget->objectName().toStdString();
        }
    }

    ScreenRig rig;
};

TEST_F(Accessibility, everyControlOfEveryWindowHasAName)
{
    rig.show(FormNames::frmChoose);
    expectEveryControlNamed(FormNames::frmChoose);
    rig.show(FormNames::frmAbout);
    expectEveryControlNamed(FormNames::frmAbout);
    rig.click(FormNames::frmAbout, u"cmdOK"_s);

    rig.click(FormNames::frmChoose, u"optMultiply"_s);
    rig.click(FormNames::frmChoose, u"btnNext"_s);
    expectEveryControlNamed(FormNames::frmStartMultiply);
    rig.click(FormNames::frmStartMultiply, u"OptYoung"_s);
    rig.click(FormNames::frmStartMultiply, u"OptInOrder"_s);
    rig.click(FormNames::frmStartMultiply, u"btnStart"_s);
    expectEveryControlNamed(FormNames::frmMain);
    rig.click(FormNames::frmMain, u"btnExit"_s);
    expectEveryControlNamed(FormNames::frmTimeEnd);
    rig.messages.answers = {MessageAnswer::Yes};
    rig.click(FormNames::frmTimeEnd, u"btnExit"_s);
    expectEveryControlNamed(FormNames::frmSplash);
}

TEST_F(Accessibility, progressNamesEveryPartOfItsSummary)
{
    FakeProgressRecord record;
    const Player& ada = record.add("Ada");
    const DrillId drill =
        record.addDrill(ada.id, {0, rig.wallClock.utcMs - 60'000, "multiply", 10, false, DrillKind::Tables}, 60s).id;
    record.addAnswer(drill, {7, "X", 8, 56}, {1, 4000ms, rig.wallClock.utcMs - 30'000});
    rig.services.record = &record;
    rig.state.CurrentPlayer = ada;
    Form* window = rig.show(FormNames::frmProgress);
    auto* summary = window->findChild<QWidget*>(u"fraSummary"_s);
    ASSERT_NE(summary, nullptr);
    QList<QWidget*> parts = summary->findChildren<QWidget*>();
    parts << summary << window->findChild<QWidget*>(u"lblLegendWords"_s);
    for (QWidget* part : parts) {
        if (part && part->isVisibleTo(window)) {
            EXPECT_FALSE(accessibleName(part).trimmed().isEmpty()) << part->objectName().toStdString();
        }
    }
}

TEST_F(Accessibility, questionIsNamedInWordsAndFollowsEachNewOne)
{
    rig.startDrill(u"optDivide"_s, u"OptYoung"_s);
    auto* frame = rig.find<QGroupBox>(FormNames::frmMain, u"fraNumbers"_s);
    auto* first = rig.find<QLabel>(FormNames::frmMain, u"lblValueA"_s);
    const QString firstQuestion = first->text() + u" divided by 2"_s;
    EXPECT_EQ(accessibleName(frame), firstQuestion);
    EXPECT_EQ(accessibleName(first), first->text()) << "a number label reads its own text";

    rig.answerRight(1);
    const QString secondQuestion = first->text() + u" divided by 2"_s;
    EXPECT_EQ(accessibleName(frame), secondQuestion);

    auto* answer = rig.find<QWidget>(FormNames::frmMain, u"txtAnswer"_s);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(answer);
    EXPECT_EQ(box->text(QAccessible::Name), u"Your answer"_s);
    EXPECT_EQ(box->text(QAccessible::Description), secondQuestion);
}

TEST_F(Accessibility, clockReadsAsATime)
{
    rig.startDrill(u"optAdd"_s, u"OptOld"_s, u"OptInOrder"_s);
    auto* clock = rig.find<QLabel>(FormNames::frmMain, u"lblTime"_s);
    rig.clock.moment += 75s;
    ASSERT_TRUE(rig.clockTickShows(u"1:15"_s));
    EXPECT_EQ(accessibleName(clock), u"1 minute 15 seconds"_s);
}

TEST_F(Accessibility, missedFactsReadAsWordsAndPractiseTheseIsNamed)
{
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    for (const QString& typed : {u"3"_s, u"2"_s, u"5"_s, u"4"_s}) { // 2 X 1 wrong, right; 2 X 2 wrong, right
        rig.type(FormNames::frmMain, typed);
        rig.press(FormNames::frmMain, Qt::Key_Return);
    }
    rig.click(FormNames::frmMain, u"btnExit"_s);

    auto* list = rig.find<QLabel>(FormNames::frmTimeEnd, u"lblMissed"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), u"2 X 1 = 2\n2 X 2 = 4"_s);
    EXPECT_EQ(accessibleName(list), u"2 times 1 is 2, 2 times 2 is 4"_s);
    expectEveryControlNamed(FormNames::frmTimeEnd);
    EXPECT_EQ(accessibleName(rig.find<QWidget>(FormNames::frmTimeEnd, u"btnPractise"_s)), u"Practise These"_s);
}

// The real message boxes, modal and each with an event loop of its own, as the child meets them.
// A screen reader can still press the buttons of the windows they block.
class BehindAModalWindow : public testing::Test
{
protected:
    // A message box that a test fails to press away would wait for a press until CTest's timeout:
    // one still open after a few seconds fails the test and is closed.
    void closeAMessageBoxLeftOpen()
    {
        QTimer::singleShot(5s, &m_scope, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a message box was left open: " << box->text().toStdString();
                box->done(QMessageBox::Ok);
            }
        });
    }

    // Owns the test's timers, so none of them fires once the test is over.
    QObject m_scope;
    QtMessageBoxes boxes;
    ScreenRig rig{boxes};
};

TEST_F(BehindAModalWindow, theDrillCannotBeEndedWhileItsMessageWaits)
{
    rig.startDrill(u"optMultiply"_s, u"OptYoung"_s, u"OptInOrder"_s);
    const QPointer<Form> drill = rig.loaded(FormNames::frmMain);
    QPointer<QMessageBox> box;
    closeAMessageBoxLeftOpen();
    // Exit and then OK are pressed from the message box's own loop, not from a wait inside it:
    // the Windows event dispatcher does not see a loop quit from within a nested wait until the
    // next event comes.
    QTimer::singleShot(0, &m_scope, [&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        startPressAsScreenReader(rig.find<QAbstractButton>(FormNames::frmMain, u"btnExit"_s));
    });
    QString message;
    QTimer::singleShot(300, &m_scope, [&] {
        EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmMain});
        ASSERT_NE(box, nullptr);
        message = box->text();
        startPressAsScreenReader(box->button(QMessageBox::Ok));
    });
    rig.type(FormNames::frmMain, QString::number(rig.rightAnswer().toInt() + 1));
    rig.press(FormNames::frmMain, Qt::Key_Return);

    EXPECT_EQ(message, u"Try Again!"_s);
    ASSERT_FALSE(drill.isNull());
    rig.click(FormNames::frmMain, u"btnExit"_s);
    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmTimeEnd});
}

TEST_F(BehindAModalWindow, theChoiceCannotMoveOnWhileAboutIsOpen)
{
    rig.show(FormNames::frmChoose);
    rig.click(FormNames::frmChoose, u"optMultiply"_s);
    // OK is pressed from About's own loop, not from a wait inside it: the Windows event dispatcher
    // does not see a loop quit from within a nested wait until the next event comes.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(rig.loaded(FormNames::frmAbout), nullptr);
        startPressAsScreenReader(rig.find<QAbstractButton>(FormNames::frmChoose, u"btnNext"_s));
    });
    QTimer::singleShot(300, [&] {
        EXPECT_EQ(rig.loadedForms(), (std::vector<QString>{FormNames::frmChoose, FormNames::frmAbout}));
        startPressAsScreenReader(rig.find<QAbstractButton>(FormNames::frmAbout, u"cmdOK"_s));
    });
    rig.click(FormNames::frmChoose, u"btnAbout"_s);

    EXPECT_EQ(rig.loadedForms(), std::vector<QString>{FormNames::frmChoose});
}
