// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include "fakes/FakeProgressRecord.h"
#include "fakes/PinFakes.h"

#include "platform/PinDialog.h"
#include "platform/Prompts.h"
#include "screens/AdultAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Types the scripted PINs in turn into one dialog, and cancels it once they run out.
class ScriptedPins final : public PinPrompts
{
public:
    // askPin takes these from the front; those left after a right PIN stay queued for the next
    // dialog.
    std::deque<QString> typed;
    std::vector<QString> said; // the dialog's answer to each PIN typed; empty when it was taken
    // Counts calls of askPin, not PINs: 1357 and then 2468 typed into one dialog make 1 here and
    // two entries in said.
    int dialogs = 0;
    std::deque<NewPin> newPins;
    std::vector<bool> removable; // of each new PIN asked

    // Stops at the first PIN for which check returns an empty string, and leaves later ones
    // queued. With nothing queued from the start it still counts a dialog, adds nothing to said
    // and returns false, which is how a test plays a cancelled dialog.
    bool askPin(QWidget*, const PinCheck& check) override
    {
        ++dialogs;
        while (!typed.empty()) {
            const QString pin = typed.front();
            typed.pop_front();
            said.push_back(check(pin));
            if (said.back().isEmpty())
                return true;
        }
        return false;
    }

    NewPin askNewPin(QWidget*, bool canRemove) override
    {
        // Noted before the queue is looked at, so a dialog that yields no new PIN is listed too.
        removable.push_back(canRemove);
        // front() of an empty deque is undefined, so an empty queue gives a default NewPin
        // instead.
        if (newPins.empty())
            return {};
        const NewPin chosen = newPins.front();
        newPins.pop_front();
        return chosen;
    }
};

class NamePrompts final : public Prompts
{
public:
    std::optional<QString> askText(QWidget*, const QString& title, const QString&, const QString&) override
    {
        // The title alone decides the answer. The rename and add rows of adultActions look for
        // exactly these two names in the record.
        return title.startsWith(u"Rename"_s) ? u"Ada B"_s : u"Cy"_s;
    }
    std::optional<QString> askSaveFile(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> askFolder(QWidget*, const QString&, const QString&) override { return std::nullopt; }
};

// Compared whole with what check returned, so a change in the dialog's wording has to be made here
// too.
const QString notRight = u"That PIN is not right."_s;

} // namespace

// Public: the table of actions below reaches into it.
class AdultPin : public testing::Test
{
public:
    AdultPin()
    {
        rig.services.record = &record;
        rig.services.prompts = &names;
        rig.services.adultPin = &gate;
        rig.services.pinPrompts = &pins;
        record.add("Ada");
        record.add("Bo");
        rig.state.CurrentPlayer = record.people.front();
    }

    // Goes straight to the gate, not through the window, so no dialog is counted and no open
    // window has seen an adult choose the PIN. A failed ASSERT_EQ leaves this helper but not the
    // test that called it.
    void setPin() { ASSERT_EQ(gate.set("2468").verdict, PinVerdict::Accepted); }
    void open() { rig.show(FormNames::frmProgress); }
    void close() { rig.forms.unload(rig.loaded(FormNames::frmProgress)); }
    template <typename Widget> Widget* find(const QString& name)
    {
        return rig.find<Widget>(FormNames::frmProgress, name);
    }
    void click(const QString& name) { rig.click(FormNames::frmProgress, name); }

    FakeProgressRecord record;
    NamePrompts names;
    ScriptedPins pins;
    MemoryPinStore store;
    FakeKeyDerivation derivation;
    CountingRandomBytes random;
    // Declared after the record, names and pins its services point to, so it is destroyed before
    // them.
    ScreenRig rig;
    // Built from rig.clock as well as the fakes, so it has to be declared after rig: members are
    // made in the order of their declaration.
    PinGate gate{store, derivation, random, rig.clock, 3};
};

// Each change an adult makes in Progress, and how the record shows it was made.
struct AdultAction
{
    const char* name;
    std::function<void(AdultPin&)> act;
    // Reads the record and not the window, so a control that merely looks changed does not pass.
    std::function<bool(const FakeProgressRecord&)> done;
};

// In this order each works on what the one before left: Ada's settings, her name, a new player
// who is then chosen, and removed.
const AdultAction adultActions[] = {
    {"threshold",
     [](AdultPin& t) {
         // A key press makes the combo box send activated, as a user's choice does;
         // setCurrentIndex would not.
         auto* fluent = t.find<QComboBox>(u"cboFluent"_s);
         fluent->setFocus();
         QTest::keyClick(fluent, Qt::Key_Down);
     },
     [](const FakeProgressRecord& r) { return r.people[0].fluencyThreshold != 3000ms; }},
    {"clock", [](AdultPin& t) { t.click(u"chkShowClock"_s); },
     [](const FakeProgressRecord& r) { return !r.people[0].showClock; }},
    {"check's time limit", [](AdultPin& t) { t.click(u"chkCheckTimeLimit"_s); },
     [](const FakeProgressRecord& r) { return !r.people[0].checkTimeLimit; }},
    {"tables", [](AdultPin& t) { t.click(u"chkTableAdd7"_s); },
     [](const FakeProgressRecord& r) { return !r.people[0].tables.empty(); }},
    {"rename", [](AdultPin& t) { t.click(u"btnRename"_s); },
     [](const FakeProgressRecord& r) { return r.people[0].name == "Ada B"; }},
    {"add", [](AdultPin& t) { t.click(u"btnAdd"_s); },
     [](const FakeProgressRecord& r) { return r.people.size() == 3 && r.people[2].name == "Cy"; }},
    {"remove",
     [](AdultPin& t) {
         // The answer has to be there before the click that raises the question. The row then
         // expects 2 people, which holds only after the add before it: Ada, Bo and Cy make 3, less
         // the one removed.
         t.rig.messages.answers = {MessageAnswer::Yes};
         t.click(u"btnRemove"_s);
     },
     [](const FakeProgressRecord& r) { return r.people.size() == 2; }},
};

// All rows run in one opening of the window, since each needs what the row before left in the
// record.
TEST_F(AdultPin, withoutAPinNothingIsAsked)
{
    open();
    for (const AdultAction& action : adultActions) {
        action.act(*this);
        EXPECT_TRUE(action.done(record)) << action.name;
    }
    EXPECT_EQ(pins.dialogs, 0);
    EXPECT_EQ(find<QPushButton>(u"btnPin"_s)->text(), u"Set P&IN..."_s);
}

// Here the window is opened afresh for each row, and as nothing is written each row finds Ada as
// she was. Seven rows type seven wrong PINs, so the right one is given to the gate after each to
// keep them from adding up to five.
TEST_F(AdultPin, eachChangeIsRefusedWithAWrongPin_andTheWindowShowsTheRecordsOwn)
{
    setPin();
    for (const AdultAction& action : adultActions) {
        SCOPED_TRACE(action.name);
        open();
        // One wrong PIN and then an empty queue: the dialog answers once and is cancelled.
        pins.typed = {u"1357"_s};
        pins.said.clear();
        action.act(*this);
        EXPECT_EQ(pins.said, std::vector<QString>{notRight});
        // Never reset between rows, so a write let through by one row fails the later ones as
        // well.
        EXPECT_EQ(record.writes, 0);
        // The same 3000ms that the threshold row compares with: the key press moved the box, and
        // the refusal has to put it back.
        EXPECT_EQ(find<QComboBox>(u"cboFluent"_s)->currentText(), u"3 seconds"_s);
        EXPECT_TRUE(find<QCheckBox>(u"chkShowClock"_s)->isChecked());
        EXPECT_TRUE(find<QCheckBox>(u"chkCheckTimeLimit"_s)->isChecked());
        EXPECT_FALSE(find<QCheckBox>(u"chkTableAdd7"_s)->isChecked());
        close();
        ASSERT_EQ(gate.check("2468").verdict, PinVerdict::Accepted); // else the fifth wrong PIN shuts the gate
    }
}

TEST_F(AdultPin, eachChangeIsMadeWithTheRightPin_askedOnceAWindowOpening)
{
    setPin();
    open();
    pins.typed = {u"1357"_s, u"2468"_s}; // a slip of the finger, then the PIN
    for (const AdultAction& action : adultActions) {
        // The first row uses up both PINs. Had a later row asked again, its dialog would have been
        // cancelled and its change not made.
        action.act(*this);
        EXPECT_TRUE(action.done(record)) << action.name;
    }
    EXPECT_EQ(pins.dialogs, 1) << "once, at the first change";
    EXPECT_EQ(pins.said, (std::vector<QString>{notRight, QString()}));

    close();
    open();
    // With nothing to type, askPin cancels at once. The 2 people expected below are what the loop
    // left: three after the add, less the one removed.
    pins.typed.clear();
    click(u"btnAdd"_s);
    EXPECT_EQ(pins.dialogs, 2) << "asked again once the window was closed";
    EXPECT_EQ(record.people.size(), 2u) << "and cancelled: nothing added";
}

TEST_F(AdultPin, aChildLooksAndChoosesThemselvesWithoutAPin)
{
    setPin();
    open();
    auto* players = find<QComboBox>(u"cboPlayer"_s);
    players->setCurrentIndex(1);
    EXPECT_EQ(players->currentText(), u"Bo"_s);
    close();
    rig.show(FormNames::frmWhoIsPlaying);
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Down);
    rig.press(FormNames::frmWhoIsPlaying, Qt::Key_Return);
    EXPECT_EQ(rig.state.CurrentPlayer.name, "Bo");
    // The count runs over both windows, so neither Progress nor the choice of player asked.
    EXPECT_EQ(pins.dialogs, 0);
}

TEST_F(AdultPin, fiveWrongPinsShutTheGateForAMinute_andTheDialogSaysHowLongIsLeft)
{
    setPin();
    open();
    // Four wrong PINs are answered with notRight, and the fifth already with the wait. The sixth
    // is the right one and is refused alike; the clock stands still meanwhile, so both say a whole
    // minute.
    pins.typed = {u"1111"_s, u"2222"_s, u"3333"_s, u"4444"_s, u"5555"_s, u"2468"_s};
    click(u"chkShowClock"_s);
    EXPECT_EQ(pins.said, (std::vector<QString>{notRight, notRight, notRight, notRight,
                                               u"Too many wrong PINs. Try again in 1 minute."_s,
                                               u"Too many wrong PINs. Try again in 1 minute."_s}));
    EXPECT_EQ(record.writes, 0) << "not even the right PIN opened it";

    // 31 of the 60 seconds have gone, which leaves the 29 in the message.
    rig.clock.moment += 31s;
    pins.typed = {u"2468"_s};
    // said grows from dialog to dialog, unlike typed, which is assigned anew.
    pins.said.clear();
    click(u"chkShowClock"_s);
    EXPECT_EQ(pins.said, std::vector<QString>{u"Too many wrong PINs. Try again in 29 seconds."_s});

    // 31s and 29s make exactly 60s: the gate opens on the minute itself, not just after it.
    rig.clock.moment += 29s;
    pins.typed = {u"2468"_s};
    click(u"chkShowClock"_s);
    EXPECT_FALSE(record.people[0].showClock) << "the minute is over";
}

// Choosing a PIN lets the same window make changes unasked, but the PIN button asks for the PIN in
// force each time, even in that window.
TEST_F(AdultPin, anAdultSetsChangesAndRemovesThePin_knowingTheOneSet)
{
    open();
    auto* button = find<QPushButton>(u"btnPin"_s);
    pins.newPins = {{NewPin::Choice::Chosen, u"2468"_s}};
    click(u"btnPin"_s);
    EXPECT_EQ(pins.dialogs, 0) << "no PIN yet to ask for";
    EXPECT_EQ(gate.check("2468").verdict, PinVerdict::Accepted);
    EXPECT_EQ(button->text(), u"Change P&IN..."_s);
    click(u"chkShowClock"_s);
    EXPECT_EQ(pins.dialogs, 0) << "who chose the PIN is the adult";
    // Just the clock setting: saving the PIN does not count as a write to the record.
    EXPECT_EQ(record.writes, 1);

    // The wrong PIN ends the matter before askNewPin is called, so the new PIN 1357 queued below
    // is not taken and removable keeps its single entry from the first setting.
    pins.typed = {u"1357"_s};
    pins.newPins = {{NewPin::Choice::Chosen, u"1357"_s}};
    click(u"btnPin"_s);
    EXPECT_EQ(pins.said.back(), notRight);
    EXPECT_EQ(pins.removable, std::vector<bool>{false}) << "no new PIN without the one set";
    EXPECT_EQ(gate.check("2468").verdict, PinVerdict::Accepted);

    // newPins is not refilled: the 1357 left over from the refused try is taken now. As a PIN is
    // set by this time, the dialog is told it can be removed, hence the true added to removable.
    pins.typed = {u"2468"_s};
    click(u"btnPin"_s);
    EXPECT_EQ(pins.removable, (std::vector<bool>{false, true}));
    EXPECT_EQ(gate.check("1357").verdict, PinVerdict::Accepted) << "changed";

    pins.typed = {u"1357"_s};
    pins.newPins = {{NewPin::Choice::Removed, {}}};
    click(u"btnPin"_s);
    EXPECT_FALSE(gate.isSet());
    EXPECT_EQ(button->text(), u"Set P&IN..."_s);
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(AdultPin, aPinTheSettingsRefuseIsSaid)
{
    // The PIN is validly chosen but cannot be stored, and then it must not come into force: the
    // gate stays unset and the button still offers to set one.
    store.refuses = true;
    open();
    pins.newPins = {{NewPin::Choice::Chosen, u"2468"_s}};
    click(u"btnPin"_s);
    // An assertion and not an expectation, as the next line reads shown[0].
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_EQ(rig.messages.shown[0].message.text, u"The PIN could not be saved in the settings."_s);
    EXPECT_FALSE(gate.isSet());
    EXPECT_EQ(find<QPushButton>(u"btnPin"_s)->text(), u"Set P&IN..."_s);
}

// The one call other windows make before an adult's action.
TEST_F(AdultPin, askAdultPinIsTrueWithoutAPinOrWithTheRightOne)
{
    // Returns before any dialog. The 2 counted at the end come from the two calls made while a PIN
    // is set and the gate is there.
    EXPECT_TRUE(askAdultPin(nullptr, rig.services));
    setPin();
    pins.typed = {u"1357"_s};
    EXPECT_FALSE(askAdultPin(nullptr, rig.services));
    pins.typed = {u"2468"_s};
    EXPECT_TRUE(askAdultPin(nullptr, rig.services));
    // With no gate in the services the answer is true, although the PIN set above is still in the
    // store.
    rig.services.adultPin = nullptr;
    EXPECT_TRUE(askAdultPin(nullptr, rig.services)) << "a program with no PIN at all";
    EXPECT_EQ(pins.dialogs, 2);
}
