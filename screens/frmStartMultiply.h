// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/SetupForm.h"

#include <string_view>

// Setup for addition and multiplication: the range and the order of the questions.
class frmStartMultiply final : public SetupForm
{
    Q_OBJECT

public:
    frmStartMultiply(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();
    // The window for this operation: the design above, and for multiplication a row beneath it
    // with the times tables check.
    static FormDesign designFor(std::string_view operation);

private:
    void btnStart_Click() override;
    void btnCheck_Click();

    QRadioButton* OptInOrder;
    QRadioButton* OptAllRandom;
};
