// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmSplash.h"

#include "screens/Appeal.h"

#include "platform/AppInfo.h"
#include "platform/FormsRuntime.h"

#include <QLabel>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Shows a farewell window without a control box and ends the program when its timer runs out. The
// design leaves the product name and version captions blank; the constructor finds those labels by
// the names in the table, so a name changed in one place must change in the other. Form_Load fills
// in both texts and starts the timer, whose timeout ends the whole program through the runtime
// rather than unloading this form alone.
FormDesign frmSplash::design()
{
    // clang-format off
    return {u"frmSplash"_s, {}, 6360, 3450, Border::FixedDialog, /*controlBox*/ false, /*inTaskBar*/ false,
        {
            // kind                name                 caption                container     left   top  width height   font  bold  align
            {ControlKind::Frame,   u"Frame1"_s,          {},                    {},           120,    0, 6120, 3315,  0,     false},
            {ControlKind::Label,   u"lblProductName"_s,  {},                    u"Frame1"_s, 2040,  240, 3975,  675, 27.75,  true},
            {ControlKind::Label,   u"lblVersion"_s,      {},                    u"Frame1"_s, 2760,  840,  900,  300, 12,     true, Align::Right},
            {ControlKind::Picture, u"imgLogo"_s,         {},                    u"Frame1"_s,  600,  480,  675,  675,  0,     false},
            {ControlKind::Label,   u"Label1"_s,          Appeal::toParents(),   u"Frame1"_s, 2520, 1320, 3495, 1935, 12,     true},
            {ControlKind::Label,   u"lblCopyright"_s,    Appeal::copyright(),   u"Frame1"_s,  120, 2760, 2415,  255,  8.25,  false},
            {ControlKind::Label,   u"lblMaker"_s,        Appeal::maker(),       u"Frame1"_s,  120, 3000, 2415,  255,  8.25,  false},
        },
        {}, /*defaultButton*/ {}, /*cancelButton*/ {}};
    // clang-format on
}

frmSplash::frmSplash(FormsRuntime& forms, ScreenServices&)
    : Form(forms, design())
    , lblProductName(control<QLabel>(u"lblProductName"_s))
    , lblVersion(control<QLabel>(u"lblVersion"_s))
    , tmrClose(new QTimer(this))
{
    // Without wrapping, adjustSize in Form_Load measures the version as one line.
    lblVersion->setWordWrap(false);
    control<QWidget>(u"Frame1"_s)->setAccessibleName(AppInfo::title());
    tmrClose->setObjectName(u"tmrClose"_s);
    tmrClose->setInterval(6000);
    connect(tmrClose, &QTimer::timeout, this, &frmSplash::tmrClose_Timer);
}

void frmSplash::Form_Load()
{
    lblVersion->setText(AppInfo::versionText());
    // Sized to its text, growing to the left from its right edge.
    const int rightEdge = lblVersion->geometry().right();
    // The edge is read first because adjustSize changes the width. right() is the last pixel
    // inside the label, hence the + 1: a label at x 100, 60 wide, has its right at 159; shrunk to
    // 40 it moves to 120 and still ends at 159.
    lblVersion->adjustSize();
    lblVersion->move(rightEdge - lblVersion->width() + 1, lblVersion->y());
    setCaption(lblProductName, AppInfo::title());
    centre();
    // Started on load, not in the constructor, so the time taken to build the form is not counted.
    tmrClose->start();
}

void frmSplash::tmrClose_Timer()
{
    forms().end();
}
