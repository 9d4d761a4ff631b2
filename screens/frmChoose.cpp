// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmChoose.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"

#include "core/drill/Module1.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"

#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

// Offers the four operations and passes the chosen one on to the next form. The design names the
// controls and the constructor fetches them by the same names, so a name changed in one place must
// change in the other. Next only checks that an option is chosen and then unloads the form;
// Form_Unload stores the operation in the shared state and shows the form that goes with it.
// Unloading with nothing chosen stores no operation and opens no form.
FormDesign frmChoose::design()
{
    // clang-format off
    return {u"frmChoose"_s, u"Numbrio"_s, 4500, 2970, Border::FixedDialog, /*controlBox*/ false, /*inTaskBar*/ false,
        {
            // kind               name             caption                container      left   top  width height  font   bold
            {ControlKind::Frame,  u"Frame1"_s,      tr("Choose a Table"),  {},            240,  240, 3975, 1695,  9.75, false},
            {ControlKind::Option, u"optAdd"_s,      tr("Addition"),        u"Frame1"_s,   240,  480, 1455,  375,  9.75, true},
            {ControlKind::Option, u"optSubtract"_s, tr("Subtraction"),     u"Frame1"_s,  2280,  480, 1575,  375,  9.75, true},
            {ControlKind::Option, u"optMultiply"_s, tr("Multiplication"),  u"Frame1"_s,   240,  960, 1815,  495,  9.75, true},
            {ControlKind::Option, u"optDivide"_s,   tr("Division"),        u"Frame1"_s,  2280,  960, 1455,  495,  9.75, true},
            {ControlKind::Button, u"btnNext"_s,     tr("Next"),            {},            240, 2160, 1215,  495,  9.75, true},
            {ControlKind::Button, u"btnProgress"_s, tr("&Progress"),       {},           1620, 2160, 1215,  495,  9.75, true},
            {ControlKind::Button, u"btnAbout"_s,    tr("About"),           {},           3000, 2160, 1215,  495,  9.75, true},
        },
        {u"Frame1"_s, u"btnNext"_s, u"btnProgress"_s, u"btnAbout"_s, u"optSubtract"_s, u"optAdd"_s, u"optDivide"_s,
         u"optMultiply"_s},
        /*defaultButton*/ u"btnNext"_s, /*cancelButton*/ {}};
    // clang-format on
}

frmChoose::frmChoose(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , optAdd(control<QRadioButton>(u"optAdd"_s))
    , optSubtract(control<QRadioButton>(u"optSubtract"_s))
    , optMultiply(control<QRadioButton>(u"optMultiply"_s))
    , optDivide(control<QRadioButton>(u"optDivide"_s))
    , btnNext(control<QPushButton>(u"btnNext"_s))
    , btnProgress(control<QPushButton>(u"btnProgress"_s))
    , btnAbout(control<QPushButton>(u"btnAbout"_s))
{
    // Sets the Progress button for a record that is there already; the same method is called again
    // when the record opens later.
    recordOpened();
    onClick(btnNext, &frmChoose::btnNext_Click);
    onClick(btnProgress, &frmChoose::btnProgress_Click);
    onClick(btnAbout, &frmChoose::btnAbout_Click);
}

void frmChoose::recordOpened()
{
    // Without a record there is no progress to show.
    btnProgress->setEnabled(m_services.record != nullptr);
}

void frmChoose::Form_Load()
{
    centre();
    clearChoices(m_services.state);
}

void frmChoose::btnNext_Click()
{
    const bool chosen =
        optAdd->isChecked() || optSubtract->isChecked() || optMultiply->isChecked() || optDivide->isChecked();
    // Leaving here without unloading keeps the window up, so the child can still choose after the
    // message.
    if (!chosen) {
        m_services.messages.show(
            this, warningMessage(tr("You need to choose\nAddition, Subtraction, Multiplication or Division.")));
        return;
    }
    // The move to the next form happens in Form_Unload, which reads the option buttons again.
    forms().unload(this);
}

void frmChoose::Form_Unload()
{
    // Two forms serve four operations: Addition and Multiplication share one, Subtraction and
    // Division the other. The form alone does not tell which operation was picked, so the token
    // has to go with it.
    const struct
    {
        QRadioButton* option;
        std::string_view operation;
        const QString& next;
    } choices[] = {
        {optAdd, Tokens::Add, FormNames::frmStartMultiply},
        {optSubtract, Tokens::Subtract, FormNames::FrmStartDivide},
        {optMultiply, Tokens::Multiply, FormNames::frmStartMultiply},
        {optDivide, Tokens::Divide, FormNames::FrmStartDivide},
    };
    for (const auto& choice : choices) {
        if (choice.option->isChecked()) {
            // The operation is stored before the form is shown, so that the form can find it in
            // the state from its first moment.
            m_services.state.Operation = choice.operation;
            forms().show(choice.next);
            return;
        }
    }
}

void frmChoose::btnProgress_Click()
{
    forms().showModal(FormNames::frmProgress);
}

void frmChoose::btnAbout_Click()
{
    forms().showModal(FormNames::frmAbout);
}
