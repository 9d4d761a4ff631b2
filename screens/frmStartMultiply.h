// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/SetupForm.h"

// Setup for addition and multiplication: the range and the order of the questions.
class frmStartMultiply final : public SetupForm
{
    Q_OBJECT

public:
    frmStartMultiply(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

private:
    void btnStart_Click() override;

    QRadioButton* OptInOrder;
    QRadioButton* OptAllRandom;
};
