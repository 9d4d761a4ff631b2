// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

struct ScreenServices;
class QPushButton;
class QRadioButton;

// The first screen: the child picks one of the four operations.
class frmChoose final : public Form
{
    Q_OBJECT

public:
    frmChoose(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

    void Form_Load() override;
    void Form_Unload() override;
    // The record has opened since the window loaded: its progress can be shown now.
    void recordOpened();

private:
    void btnNext_Click();
    void btnProgress_Click();
    void btnAbout_Click();

    ScreenServices& m_services;
    QRadioButton* optAdd;
    QRadioButton* optSubtract;
    QRadioButton* optMultiply;
    QRadioButton* optDivide;
    QPushButton* btnNext;
    QPushButton* btnProgress;
    QPushButton* btnAbout;
};
