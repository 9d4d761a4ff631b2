// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/FrmStartDivide.h"

#include "core/drill/Module1.h"

using namespace Qt::Literals::StringLiterals;

// Lays out the setup screen for subtraction and division and starts the drill from it. The static
// design() returns the form as data, which the constructor passes to SetupForm with the two
// operation tokens. A click on Start takes the level from chosenLevel() and hands it to
// startDrill().
FormDesign FrmStartDivide::design()
{
    // clang-format off
    return {u"FrmStartDivide"_s, u"Numbrio"_s, 5040, 2340, Border::FixedDialog, /*controlBox*/ false, /*inTaskBar*/ false,
        {
            // kind               name          caption                           container    left   top  width height  font  bold
            {ControlKind::Frame,  u"Frame1"_s,   tr("Choose the numbers to use"),  {},           240,  240, 4575, 1095,  9.75, false},
            {ControlKind::Option, u"OptYoung"_s, tr("1st - 3rd Grade"),            u"Frame1"_s,  360,  360, 1935,  495,  9.75, true, Align::Left, /*on*/ true},
            {ControlKind::Option, u"OptOld"_s,   tr("4th - 6th Grade"),            u"Frame1"_s, 2400,  360, 1935,  495,  9.75, true},
            {ControlKind::Button, u"btnStart"_s, tr("Start"),                      {},           960, 1560, 1215,  495,  9.75, true},
            {ControlKind::Button, u"btnBack"_s,  tr("Back"),                       {},          2880, 1560, 1215,  495,  9.75, true},
        },
        {u"Frame1"_s, u"OptYoung"_s, u"OptOld"_s, u"btnStart"_s, u"btnBack"_s},
        /*defaultButton*/ {}, /*cancelButton*/ {}};
    // clang-format on
}

// The base is not built yet when design() runs here, which is allowed because design() is static.
FrmStartDivide::FrmStartDivide(FormsRuntime& forms, ScreenServices& services)
    : SetupForm(forms, services, design(), Tokens::Subtract, Tokens::Divide)
{}

void FrmStartDivide::btnStart_Click()
{
    // The test is on the optional, not on the level inside, so even a level of value zero starts a
    // drill.
    if (const std::optional<Level> level = chosenLevel())
        startDrill(*level);
}
