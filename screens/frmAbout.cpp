// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmAbout.h"

#include "screens/Appeal.h"
#include "screens/ScreenServices.h"

#include "platform/AppInfo.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"
#include "platform/os/SystemInfo.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

// Shows the program's name, version and description in a window laid out from a fixed table.
// design() lists the controls, the constructor finds them again by name and wires the two buttons,
// and Form_Load fills in the title and version. A name changed in the table must therefore be
// changed in the constructor's lookups too.
QString frmAbout::description()
{
    // The blanks are as the program has always shown them: two, three, then two.
    return tr("This program is designed to help your child learn  their Numbrio through rote memorization.   "
              "The program will time them so they can see how long it took them to complete all the math problems.  "
              "The faster they can do them, the better they know their math.");
}

// Static, because the constructor passes its result to the Form base before this object's own
// members exist. The title and version have empty captions until Form_Load. Positions are fixed,
// so longer text has to fit its box: the description ends at 810 + 1605 = 2415, just above the
// line at 2520, and the disclaimer ends at 600 + 3900 = 4500, left of the buttons at 4845. cmdOK
// is both default and cancel button, so Enter and Escape close the box as well.
FormDesign frmAbout::design()
{
    // clang-format off
    return {u"frmAbout"_s, {}, 6675, 4260, Border::FixedSingle, /*controlBox*/ true, /*inTaskBar*/ true,
        {
            // kind                name                 caption                  container  left   top  width height   font  bold
            {ControlKind::Picture, u"picIcon"_s,         {},                      {},         240,  240,  540,  540,  0,     false},
            {ControlKind::Label,   u"lblTitle"_s,        {},                      {},        1050,  240, 3885,  480, 15.75,  false},
            {ControlKind::Label,   u"lblVersion"_s,      {},                      {},        4800,  240, 1365,  225,  8.25,  false},
            {ControlKind::Label,   u"lblDescription"_s,  description(),           {},         600,  810, 5685, 1605, 12,     false},
            {ControlKind::Line,    u"Line1"_s,           {},                      {},         240, 2520, 6135,   30,  0,     false},
            {ControlKind::Label,   u"lblDisclaimer"_s,   Appeal::toParents(),     {},         600, 2640, 3900, 1425, 11.25,  false},
            {ControlKind::Button,  u"cmdOK"_s,           tr("OK"),                 {},        4845, 2985, 1260,  345,  0,     false},
            {ControlKind::Button,  u"cmdSysInfo"_s,      tr("&System Info..."),    {},        4860, 3435, 1245,  345,  0,     false},
        },
        {u"cmdOK"_s, u"cmdSysInfo"_s},
        /*defaultButton*/ u"cmdOK"_s, /*cancelButton*/ u"cmdOK"_s};
    // clang-format on
}

frmAbout::frmAbout(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , lblTitle(control<QLabel>(u"lblTitle"_s))
    , lblVersion(control<QLabel>(u"lblVersion"_s))
    , cmdOK(control<QPushButton>(u"cmdOK"_s))
    , cmdSysInfo(control<QPushButton>(u"cmdSysInfo"_s))
{
    // These two are black whatever the desktop's theme; the other labels keep their colour. The
    // palette is copied, changed in one role and set again, since palette() gives read-only
    // access.
    for (const QString& name : {u"lblTitle"_s, u"lblDescription"_s}) {
        auto* label = control<QLabel>(name);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    onClick(cmdOK, &frmAbout::cmdOK_Click);
    onClick(cmdSysInfo, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::Form_Load()
{
    setWindowTitle(tr("About %1").arg(AppInfo::title()));
    setCaption(lblVersion, AppInfo::versionText());
    setCaption(lblTitle, AppInfo::title());
    centre();
}

void frmAbout::cmdOK_Click()
{
    forms().unload(this);
}

void frmAbout::cmdSysInfo_Click()
{
    // A message appears only when the tool could not be started; either way the About box stays
    // open. The registry and the starter come from the services, so a test can stand in for both.
    if (!StartSysInfo(m_services.registry, m_services.starter))
        m_services.messages.show(this, {tr("System Information Is Unavailable At This Time"), AppInfo::title(),
                                        MessageButtons::Ok, MessageIcon::None});
}
