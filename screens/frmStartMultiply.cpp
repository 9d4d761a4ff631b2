// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmStartMultiply.h"

#include "screens/ScreenServices.h"

#include "core/drill/Module1.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"

#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

// Collects the range and order of questions for addition or multiplication and starts the drill.
// The constructor picks the window from the current operation, so that must be set in the shared
// state before the form is made. Start writes the chosen order to that state only once both
// choices are present, then hands the level to startDrill. The times tables check goes round both
// choices, writes its own settings to the same state and unloads the form.
FormDesign frmStartMultiply::design()
{
    // clang-format off
    return {u"frmStartMultiply"_s, u"Numbrio"_s, 5070, 3690, Border::FixedDialog, /*controlBox*/ false, /*inTaskBar*/ false,
        {
            // kind               name              caption                           container    left   top  width height  font  bold
            {ControlKind::Frame,  u"Frame1"_s,       tr("Choose the numbers to use"),  {},           240,  240, 4575, 1095,  9.75, false},
            {ControlKind::Option, u"OptYoung"_s,     tr("1st - 3rd Grade"),            u"Frame1"_s,  360,  360, 1935,  495,  9.75, true},
            {ControlKind::Option, u"OptOld"_s,       tr("4th - 6th Grade"),            u"Frame1"_s, 2400,  360, 1935,  495,  9.75, true},
            {ControlKind::Frame,  u"Frame2"_s,       tr("Choose an Order"),            {},           840, 1560, 3375, 1095,  9.75, false},
            {ControlKind::Option, u"OptInOrder"_s,   tr("In Order"),                   u"Frame2"_s,  480,  480, 1215,  255,  9.75, true},
            {ControlKind::Option, u"OptAllRandom"_s, tr("Random"),                     u"Frame2"_s, 1800,  480, 1335,  255,  9.75, true},
            {ControlKind::Button, u"btnStart"_s,     tr("Start"),                      {},           960, 2880, 1215,  495,  9.75, true},
            {ControlKind::Button, u"btnBack"_s,      tr("Back"),                       {},          2880, 2880, 1215,  495,  9.75, true},
        },
        {u"btnStart"_s, u"OptYoung"_s, u"OptOld"_s, u"Frame1"_s, u"Frame2"_s, u"OptInOrder"_s, u"OptAllRandom"_s, u"btnBack"_s},
        /*defaultButton*/ u"btnStart"_s, /*cancelButton*/ {}};
    // clang-format on
}

FormDesign frmStartMultiply::designFor(std::string_view operation)
{
    FormDesign form = design();
    if (operation != Tokens::Multiply)
        return form;
    // Beneath Start and Back, as wide as they stand, the window taller by the row; every other
    // control keeps its place.
    constexpr int rowTop = 3600;
    constexpr int rowHeight = 495;
    // Start and Back end at 2880 + 495 = 3375, so the bracket is the margin the design leaves
    // beneath them, 3690 - 3375 = 315. Added below the new row it gives 3600 + 495 + 315 = 4410.
    // If those buttons move in design(), the 3375 here and the row's top and width must follow.
    form.height = rowTop + rowHeight + (form.height - 3375);
    // clang-format off
    form.controls.push_back(
        // kind               name           caption                      container  left  top     width height     font  bold
        {ControlKind::Button, u"btnCheck"_s, tr("Times Tables &Check"),   {},        960,  rowTop, 3135, rowHeight, 9.75, true});
    // clang-format on
    form.tabOrder.push_back(u"btnCheck"_s);
    return form;
}

frmStartMultiply::frmStartMultiply(FormsRuntime& forms, ScreenServices& services)
    : SetupForm(forms, services, designFor(services.state.Operation), Tokens::Add, Tokens::Multiply)
    , OptInOrder(control<QRadioButton>(u"OptInOrder"_s))
    , OptAllRandom(control<QRadioButton>(u"OptAllRandom"_s))
{
    // Looked up with findChild, which gives null when there is no such button: designFor adds it
    // for multiplication only.
    if (auto* btnCheck = findChild<QPushButton*>(u"btnCheck"_s))
        onClick(btnCheck, &frmStartMultiply::btnCheck_Click);
}

void frmStartMultiply::btnStart_Click()
{
    MessageBoxes& messages = m_services.messages;
    const std::optional<Level> level = chosenLevel();
    // A missing level does not return yet: the order is checked first, so a child who chose
    // neither is told of both, numbers before order.
    if (!level)
        messages.show(this, warningMessage(tr("You need to choose the numbers to use.")));
    if (!OptAllRandom->isChecked() && !OptInOrder->isChecked()) {
        messages.show(this, warningMessage(tr("You need to select an order.")));
        return;
    }
    if (!level)
        return;
    // One of the two orders is certain to be checked by now, so not random means in order.
    m_services.state.OrderMode = OptAllRandom->isChecked() ? Tokens::RandomSmall : Tokens::InOrder;
    startDrill(*level);
}

void frmStartMultiply::btnCheck_Click()
{
    // The check asks its own questions, of the tables up to 12, whatever is chosen above.
    AppState& state = m_services.state;
    // This path does not call startDrill, so the mode, the top number and the start time are all
    // set here, before the form unloads.
    state.OrderMode = Tokens::TablesCheck;
    state.TopNumber = 12;
    state.StartTime = m_services.clock.now();
    forms().unload(this);
}
