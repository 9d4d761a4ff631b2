// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/SetupForm.h"

// Setup for subtraction and division, which always come at random: the range only.
class FrmStartDivide final : public SetupForm
{
    Q_OBJECT

public:
    FrmStartDivide(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

private:
    void btnStart_Click() override;
};
