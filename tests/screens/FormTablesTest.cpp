// SPDX-License-Identifier: GPL-3.0-or-later
#include "Captions.h"
#include "ScreenRig.h"

#include "platform/FormBuilder.h"
#include "screens/FrmStartDivide.h"
#include "screens/frmAbout.h"
#include "screens/frmChoose.h"
#include "screens/frmMain.h"
#include "screens/frmSplash.h"
#include "screens/frmStartMultiply.h"
#include "screens/frmTimeEnd.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compares windows built from design tables with those same tables, once for each case listed at
// the end. A case pairs a function that gives the expected FormDesign with one that builds the
// live form; the fixture calls both, and the tests then compare window properties, geometry,
// captions, fonts and focus order. The two functions of a case must assume the same program state,
// so where the table depends on the operation or on missed facts, that state is put into the
// services before the form is constructed.
struct FormCase
{
    const char* name;
    FormDesign (*design)();
    Form* (*make)(FormsRuntime&, ScreenServices&);
};

// The caller owns the returned form; the fixture puts it straight into a unique_ptr. One template
// gives each screen class a function of the single pointer type that a case can store.
template <typename Screen> Form* make(FormsRuntime& forms, ScreenServices& services)
{
    return new Screen(forms, services);
}

// The results of a drill that missed more facts than the window lists.
MissedFacts manyMisses()
{
    MissedFacts misses;
    // Twelve facts, from 12 X 1 = 12 to 12 X 12 = 144.
    for (int b = 1; b <= 12; ++b)
        misses.add(12, "X", b, 12 * b);
    return misses;
}

// Wraps designFor because a case's design function takes no arguments.
FormDesign multiplicationSetupDesign()
{
    return frmStartMultiply::designFor("multiply");
}

Form* makeMultiplicationSetup(FormsRuntime& forms, ScreenServices& services)
{
    // Has to be set before the constructor runs: the tests look at the form as constructed, so a
    // later change would come too late.
    services.state.Operation = "multiply";
    return new frmStartMultiply(forms, services);
}

FormDesign resultsWithMissesDesign()
{
    // Built from the same manyMisses() as the form's state below, so table and window describe
    // equal lists.
    return frmTimeEnd::designFor(manyMisses());
}

Form* makeResultsWithMisses(FormsRuntime& forms, ScreenServices& services)
{
    services.state.Misses = manyMisses();
    return new frmTimeEnd(forms, services);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormCase. A failing case is then printed by its name and not as raw bytes.
void PrintTo(const FormCase& form, std::ostream* out)
{
    *out << form.name;
}

// A failed qobject_cast gives null, which becomes false. Labels and pictures are both QLabel, so
// this check cannot tell them apart; a Line accepts whatever derives from QFrame.
bool kindMatches(ControlKind kind, const QWidget* widget)
{
    switch (kind) {
    case ControlKind::Frame:
        return qobject_cast<const QGroupBox*>(widget);
    case ControlKind::Option:
        return qobject_cast<const QRadioButton*>(widget);
    case ControlKind::Button:
        return qobject_cast<const QPushButton*>(widget);
    case ControlKind::Label:
    case ControlKind::Picture:
        return qobject_cast<const QLabel*>(widget);
    case ControlKind::TextBox:
        return qobject_cast<const QLineEdit*>(widget);
    case ControlKind::Line:
        return qobject_cast<const QFrame*>(widget);
    }
    return false;
}

// The table's size where the caption shows whole in it; otherwise a smaller size, and only
// as much smaller as it takes.
bool hasDesignFontOrJustSmaller(QWidget& widget, const ControlRow& control)
{
    const QFont shown = widget.font();
    if (shown.pointSizeF() == control.pointSize)
        return true;
    // Larger than the table's size is a mismatch even where the caption fits.
    if (shown.pointSizeF() > control.pointSize)
        return false;
    QFont larger = shown;
    // Tries the next quarter point up. With 12 in the table and 10 shown, 10.25 must no longer
    // show the caption whole; if it did, the font was shrunk further than needed.
    larger.setPointSizeF(shown.pointSizeF() + 0.25);
    widget.setFont(larger);
    const bool largerWouldShowWhole = showsWhole(widget);
    // Put back before returning, so the probe leaves the widget as it was for later checks.
    widget.setFont(shown);
    return !largerWouldShowWhole;
}

Qt::Alignment horizontal(Align align)
{
    return align == Align::Right ? Qt::AlignRight : align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

// Each window drawn as a table, as it is built, before its Load runs: the design-time values.
// (The windows laid out by Qt's layouts: LaidOutWindowsTest.)
class FormTables : public testing::TestWithParam<FormCase>
{
protected:
    // Declared before the form, which is built from the rig's forms and services and must be
    // destroyed before them.
    ScreenRig rig;
    std::unique_ptr<Form> form{GetParam().make(rig.forms, rig.services)};
    FormDesign design = GetParam().design();
};

TEST_P(FormTables, windowHasItsCaptionSizeAndKind)
{
    EXPECT_EQ(form->objectName(), design.name);
    EXPECT_EQ(form->windowTitle(), design.caption);
    EXPECT_EQ(form->size(), QSize(pixelsFromTwips(design.width), pixelsFromTwips(design.height)));
    // Run at other scales too (QT_SCALE_FACTOR): the same logical size, drawn with more pixels.
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
    // Equal minimum and maximum sizes fix a window's size. Comparing the two conditions tests both
    // directions: sizable windows must differ here, the others must not.
    EXPECT_EQ(form->minimumSize() == form->maximumSize(), design.border != Border::Sizable)
        << "only a sizable window takes another size";

    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), design.controlBox);
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // How a window keeps off the task bar differs between systems (TaskBarTest).
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Window, design.inTaskBar);
}

TEST_P(FormTables, everyControlStandsWhereItsTableSays)
{
    for (const ControlRow& control : design.controls) {
        SCOPED_TRACE(control.name.toStdString());
        auto* widget = form->findChild<QWidget*>(control.name);
        // Ends the test at the first missing control, before the pointer is used below.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(kindMatches(control.kind, widget));
        // An empty container means the control sits directly on the window. The position checked
        // next is relative to this parent, not to the window.
        EXPECT_EQ(widget->parentWidget()->objectName(), control.container.isEmpty() ? design.name : control.container);
        EXPECT_EQ(widget->geometry(), QRect(pixelsFromTwips(control.left), pixelsFromTwips(control.top),
                                            pixelsFromTwips(control.width), pixelsFromTwips(control.height)));
        EXPECT_EQ(shownText(widget), control.caption);
        // Rows without a point size get no font check. The size itself is left to the caption
        // test, since it may lie below the table's.
        if (control.pointSize > 0) {
            EXPECT_EQ(widget->font().bold(), control.bold);
            EXPECT_EQ(widget->font().families().value(0), QStringLiteral("Jester"));
        }
        // The kind is checked too because a picture is also a QLabel.
        if (auto* label = qobject_cast<QLabel*>(widget); label && control.kind == ControlKind::Label) {
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, horizontal(control.align));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, horizontal(control.align));
        }
        // Leaves out plain push buttons, which have no on or off state.
        if (auto* option = qobject_cast<QAbstractButton*>(widget); option && option->isCheckable()) {
            EXPECT_EQ(option->isChecked(), control.on);
        }
    }
}

TEST_P(FormTables, everyCaptionShowsWholeInItsDesignSizeOrJustSmaller)
{
    for (const ControlRow& control : design.controls) {
        SCOPED_TRACE(control.name.toStdString());
        auto* widget = form->findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(showsWhole(*widget));
        if (control.pointSize > 0) {
            EXPECT_TRUE(hasDesignFontOrJustSmaller(*widget, control)) << widget->font().pointSizeF();
        }
    }
}

TEST_P(FormTables, tabOrderAndFirstFocusFollowTheTable)
{
    std::vector<QString> expected;
    for (const QString& name : design.tabOrder) {
        auto* widget = form->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // Names in the table's tab order whose widgets do not take Tab are dropped, since Tab
        // passes them by.
        if (widget->focusPolicy() & Qt::TabFocus)
            expected.push_back(name);
    }
    if (expected.empty())
        return;
    EXPECT_EQ(form->focusWidget(), form->findChild<QWidget*>(expected.front()));

    std::vector<QString> chain{expected.front()};
    // The focus chain is a ring, so the walk stops once enough names are collected or it is back
    // at the form.
    for (QWidget* next = form->findChild<QWidget*>(expected.front())->nextInFocusChain();
         chain.size() < expected.size() && next != form.get(); next = next->nextInFocusChain()) {
        // Filters by all the table's controls, not by its tab order: a focusable control missing
        // from that order, but met on the way, enters the chain and fails the comparison. Widgets
        // the table does not name are skipped.
        if ((next->focusPolicy() & Qt::TabFocus) &&
            std::any_of(design.controls.begin(), design.controls.end(),
                        [next](const ControlRow& control) { return control.name == next->objectName(); }))
            chain.push_back(next->objectName());
    }
    EXPECT_EQ(chain, expected);
}

// frmStartMultiply and frmTimeEnd run twice because their tables vary with the state. The names
// become part of the test names, so GoogleTest needs them unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryWindow, FormTables,
    testing::Values(FormCase{"frmChoose", &frmChoose::design, &make<frmChoose>},
                    FormCase{"frmStartMultiply", &frmStartMultiply::design, &make<frmStartMultiply>},
                    FormCase{"frmStartMultiplyWithCheck", &multiplicationSetupDesign, &makeMultiplicationSetup},
                    FormCase{"FrmStartDivide", &FrmStartDivide::design, &make<FrmStartDivide>},
                    FormCase{"frmMain", &frmMain::design, &make<frmMain>},
                    FormCase{"frmTimeEnd", &frmTimeEnd::design, &make<frmTimeEnd>},
                    FormCase{"frmTimeEndWithMisses", &resultsWithMissesDesign, &makeResultsWithMisses},
                    FormCase{"frmSplash", &frmSplash::design, &make<frmSplash>},
                    FormCase{"frmAbout", &frmAbout::design, &make<frmAbout>}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });
