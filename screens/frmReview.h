// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

struct ScreenServices;
class QLabel;
class QPushButton;

// The greeting at start when facts are due for review: "Welcome back! 6 facts are waiting for
// you." Review Them asks them on the drill screen; Not Now goes on to the choice of table. Laid
// out by Qt's layouts, so it grows with a longer language or a larger type.
class frmReview final : public Form
{
    Q_OBJECT

public:
    frmReview(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

    void Form_Load() override;

private:
    void layOut();
    void btnReview_Click();
    void btnNotNow_Click();

    ScreenServices& m_services;
    QLabel* lblWelcome;
    QPushButton* btnReview;
    QPushButton* btnNotNow;
};
