// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

struct ScreenServices;
class QLabel;
class QPushButton;

// The About box: name, version and description of the program, and the system's own
// information tool.
class frmAbout final : public Form
{
    Q_OBJECT

public:
    frmAbout(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

    void Form_Load() override;

private:
    static QString description();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    ScreenServices& m_services;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};
