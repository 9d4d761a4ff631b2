// SPDX-License-Identifier: GPL-3.0-or-later
// The windows laid out by Qt's layouts (Progress, "Who is playing?", the greeting of today's
// review, the Class window), as they open: on the screen whole, every caption whole, and a class of names that
// scrolls and answers to its first letters. Run at 100 %, 150 % and 200 %.
#include "Captions.h"
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"

#include "platform/Translation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A class of forty, one of them with a name as long as a name may be.
void addClass(FakeProgressRecord& record)
{
    record.add("Maximiliane-Charlotte von Hohenzollern");
    for (int i = 1; record.people.size() < 40; ++i)
        record.add("Child " + std::string(i < 10 ? "0" : "") + std::to_string(i));
}

QRect screenArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

} // namespace

class LaidOutWindow : public testing::Test
{
protected:
    LaidOutWindow()
    {
        addClass(record);
        rig.services.record = &record;
        rig.state.CurrentPlayer = record.people.front();
        rig.state.TodaysReview = {"multiply", {{7, "X", 8, 56}, {6, "X", 7, 42}}};
    }

    // Every caption of the window that shows is whole, and inside the window.
    static void expectWhole(QWidget& window)
    {
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible() || shownText(control).isEmpty())
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_TRUE(showsWhole(*control)) << shownText(control).toStdString();
        }
    }

    FakeProgressRecord record;
    ScreenRig rig;
};

TEST_F(LaidOutWindow, eachOpensWhollyOnTheScreen_everyCaptionWhole)
{
    for (const QString& name : {FormNames::frmWhoIsPlaying, FormNames::frmReview, FormNames::frmProgress,
                                FormNames::frmClass, FormNames::frmCheck}) {
        SCOPED_TRACE(name.toStdString());
        Form* window = rig.show(name);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(screenArea(*window).contains(window->frameGeometry()))
            << "window " << window->frameGeometry().width() << " x " << window->frameGeometry().height() << " at "
            << window->x() << ", " << window->y() << " on a screen of " << screenArea(*window).width() << " x "
            << screenArea(*window).height();
        expectWhole(*window);
        rig.forms.unload(window);
    }
}

TEST_F(LaidOutWindow, theGreetingKeepsTheCountWithItsWordOnOneLine)
{
    rig.state.TodaysReview.facts.resize(reviewedAtMost, {7, "X", 8, 56});
    rig.show(FormNames::frmReview);
    auto* welcome = rig.find<QLabel>(FormNames::frmReview, u"lblWelcome"_s);
    EXPECT_EQ(welcome->text(), u"Welcome back! Today's review: 10 facts."_s);
    EXPECT_LT(welcome->height(), 2 * welcome->fontMetrics().lineSpacing()) << "no word alone on a second line";
    EXPECT_TRUE(showsWhole(*welcome));
}

TEST_F(LaidOutWindow, aClassOfFortyScrolls_andTypedLettersJumpToTheFirstNameThatBeginsSo)
{
    Form* window = rig.show(FormNames::frmWhoIsPlaying);
    auto* scroll = window->findChild<QScrollArea*>(u"scrPlayers"_s);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->accessibleName(), u"Who is playing?"_s);
    const auto button = [&](int number) {
        return rig.find<QPushButton>(FormNames::frmWhoIsPlaying, u"btnPlayer%1"_s.arg(number));
    };
    const auto inView = [&](QPushButton* shown) {
        const QRect where(shown->mapTo(scroll->viewport(), QPoint(0, 0)), shown->size());
        return scroll->viewport()->rect().contains(where);
    };
    ASSERT_NE(button(40), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), button(1));
    EXPECT_TRUE(inView(button(1)));
    EXPECT_FALSE(inView(button(40))) << "forty names are more than a screen";

    QTest::keyClicks(button(1), u"ch"_s); // Child 01 ... Child 39, then Maximiliane
    EXPECT_EQ(QApplication::focusWidget(), button(1));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(QApplication::focusWidget(), u"max"_s);
    EXPECT_EQ(QApplication::focusWidget(), button(40));
    EXPECT_TRUE(inView(button(40))) << "the name typed is scrolled into view";

    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Down); // round to the first
    EXPECT_EQ(QApplication::focusWidget(), button(1));
    EXPECT_TRUE(inView(button(1)));
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Up);
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Return);
    EXPECT_EQ(rig.state.CurrentPlayer.name, "Maximiliane-Charlotte von Hohenzollern");
}

TEST_F(LaidOutWindow, progressGrowsWithItsWindow_andTabFollowsItTopToBottom)
{
    Form* window = rig.show(FormNames::frmProgress);
    auto* tabs = window->findChild<QTabWidget*>(u"tabProgress"_s);
    // Measured once the window has settled at the size it opens with (a platform may still move
    // it into place just after it shows).
    QTest::qWait(10);
    // On a small screen at a large type it opens scrolled: grown first to show all of it.
    auto* scroll = window->findChild<QScrollArea*>(u"scrProgress"_s);
    ASSERT_NE(scroll, nullptr);
    window->resize(window->size() + (scroll->widget()->size() - scroll->viewport()->size()).expandedTo({0, 0}));
    QTest::qWait(10);
    window->layout()->activate();
    const QSize before = tabs->size();
    window->resize(window->size() + QSize(100, 80));
    QTest::qWait(10);
    EXPECT_EQ(tabs->width(), before.width() + 100) << "the tabs take the width the window gains";
    // At least the height it gains: a line of words that wraps may need less room once wider.
    EXPECT_GE(tabs->height(), before.height() + 80) << "the tabs take the height the window gains";

    const std::vector<QString> expected{u"cboPlayer"_s,         u"btnAdd"_s,
                                        u"btnRename"_s,         u"btnRemove"_s,
                                        u"tabProgress"_s,       u"grdAdd"_s,
                                        u"chkTableAdd2"_s,      u"chkTableAdd10"_s,
                                        u"btnAllTablesAdd"_s,   u"lstDrills"_s,
                                        u"chtDrills"_s,         u"cboFluent"_s,
                                        u"chkShowClock"_s,      u"chkCheckTimeLimit"_s,
                                        u"btnSaveReport"_s,     u"btnExportCsv"_s,
                                        u"btnExportFactsCsv"_s, u"btnClose"_s};
    std::vector<QString> chain;
    QWidget* next = window->findChild<QWidget*>(expected.front());
    for (int step = 0; step < 1000 && chain.size() < expected.size(); ++step, next = next->nextInFocusChain()) {
        const bool listed = std::find(expected.begin(), expected.end(), next->objectName()) != expected.end();
        const bool already = std::find(chain.begin(), chain.end(), next->objectName()) != chain.end();
        if (listed && !already)
            chain.push_back(next->objectName());
    }
    EXPECT_EQ(chain, expected);
}

// The boxes of the tables take as many lines as the width needs, each whole and apart, below the
// grid and within their frame.
TEST_F(LaidOutWindow, progressLaysTheTablesOutInLinesThatFitItsWidth)
{
    record.people.front().tables = {{"add", {3}}};
    record.addDrill(record.people.front().id, {0, 1'700'000'000'000, "add", 20, true, DrillKind::Tables},
                    std::chrono::seconds(300));
    Form* window = rig.show(FormNames::frmProgress);
    QTest::qWait(10);
    auto* frame = window->findChild<QWidget*>(u"fraTablesAdd"_s);
    auto* grid = window->findChild<QWidget*>(u"grdAdd"_s);
    ASSERT_TRUE(frame && grid);
    std::vector<QRect> placed;
    for (int table = 2; table <= 20; ++table)
        placed.push_back(window->findChild<QWidget*>(u"chkTableAdd%1"_s.arg(table))->geometry());
    placed.push_back(window->findChild<QWidget*>(u"btnAllTablesAdd"_s)->geometry());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(frame->rect().contains(placed[i]));
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i].intersects(placed[j])) << j;
    }
    EXPECT_LE(grid->geometry().bottom(), frame->geometry().top());
    EXPECT_GT(placed.back().top(), placed.front().top()) << "nineteen tables and the button take two lines or more";
}

// Progress opens at a width that shows each control whole without scrolling sideways, in each language.
TEST_F(LaidOutWindow, progressNeedsNoScrollingSidewaysInAnyLanguage)
{
    const QStringList languages = Translation::available() << u"en"_s;
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const Translation translation({language});
        Form* window = rig.show(FormNames::frmProgress);
        ASSERT_NE(window, nullptr);
        auto* scroll = window->findChild<QScrollArea*>(u"scrProgress"_s);
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
        rig.forms.unload(window);
    }
}

// However small the screen, Tab brings each control it visits into view.
TEST_F(LaidOutWindow, progressScrollsEachControlTabReachesIntoView)
{
    Form* window = rig.show(FormNames::frmProgress);
    QTest::qWait(10);
    auto* scroll = window->findChild<QScrollArea*>(u"scrProgress"_s);
    ASSERT_NE(scroll, nullptr);
    window->findChild<QWidget*>(u"cboPlayer"_s)->setFocus();
    for (int step = 0; step < 40 && QApplication::focusWidget()->objectName() != u"btnClose"_s; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        SCOPED_TRACE(focused->objectName().toStdString());
        const QRect where(focused->mapTo(scroll->viewport(), QPoint(0, 0)), focused->size());
        const QRect view = scroll->viewport()->rect();
        // Whole, or as much as the view holds of a grid taller than it.
        EXPECT_TRUE(view.contains(where) || (where.height() > view.height() && view.intersects(where)));
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"btnClose"_s);
}
