// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenRig.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
const std::string InfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
} // namespace

// The About box on its own: shown modelessly here so the test can work it.
class AboutScreen : public testing::Test
{
protected:
    ScreenRig rig;
    void open() { rig.show(FormNames::frmAbout); }
};

TEST_F(AboutScreen, showsTheProgramsNameVersionAndDescription)
{
    open();
    EXPECT_EQ(rig.loaded(FormNames::frmAbout)->windowTitle(), u"About Numbrio"_s);
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmAbout, u"lblTitle"_s)->text(), u"Numbrio"_s);
    EXPECT_EQ(rig.find<QLabel>(FormNames::frmAbout, u"lblVersion"_s)->text(), u"Version 3.0.0"_s);
    // Only the opening words are compared, and the two spaces after "learn" are part of the
    // expected text.
    EXPECT_TRUE(rig.find<QLabel>(FormNames::frmAbout, u"lblDescription"_s)
                    ->text()
                    .startsWith(u"This program is designed to help your child learn  their Numbrio"_s));
    EXPECT_EQ(rig.loaded(FormNames::frmAbout)->focusWidget()->objectName(), u"cmdOK"_s);
    EXPECT_EQ(rig.find<QPushButton>(FormNames::frmAbout, u"cmdSysInfo"_s)->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_S));
}

TEST_F(AboutScreen, systemInfoStartsTheToolTheRegistryNames)
{
    // Values are looked up by key name and value name together, so both must match what the lookup
    // asks for.
    rig.registry.values[{InfoKey, "PATH"}] = "/usr/bin/system-info";
    open();
    rig.click(FormNames::frmAbout, u"cmdSysInfo"_s);
    EXPECT_EQ(rig.starter.started, std::vector<std::string>{"/usr/bin/system-info"});
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST_F(AboutScreen, systemInfoThatCannotBeFoundOrStartedSaysSoAndTheBoxStays)
{
    // Without a value there is nothing to start, so the starter's list stays at 0; with one, the
    // refused start is still recorded, making it 1. Both rounds must end in the same message. The
    // unnamed round has to come first, because the registry value and the list of starts carry
    // over.
    for (const bool named : {false, true}) {
        // The first round's message would otherwise make the count below 2 in the second.
        rig.messages.shown.clear();
        if (named)
            rig.registry.values[{InfoKey, "PATH"}] = "/nowhere/system-info";
        rig.starter.succeeds = false;
        open();
        rig.click(FormNames::frmAbout, u"cmdSysInfo"_s);
        const Message expected{u"System Information Is Unavailable At This Time"_s, u"Numbrio"_s, MessageButtons::Ok,
                               MessageIcon::None};
        // Stops the test here when no message was shown, as the next line reads the first entry.
        ASSERT_EQ(rig.messages.shown.size(), 1u);
        EXPECT_EQ(rig.messages.shown[0].message, expected);
        EXPECT_EQ(rig.starter.started.size(), named ? 1u : 0u);
        EXPECT_TRUE(rig.loaded(FormNames::frmAbout));
    }
}

TEST_F(AboutScreen, okAndEnterCloseTheBox)
{
    // Escape must close the box as Return does. Each key needs a freshly opened box, because the
    // press before it unloaded the last one.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        open();
        rig.press(FormNames::frmAbout, key);
        EXPECT_FALSE(rig.loaded(FormNames::frmAbout));
    }
    open();
    rig.click(FormNames::frmAbout, u"cmdOK"_s);
    EXPECT_FALSE(rig.loaded(FormNames::frmAbout));
}
