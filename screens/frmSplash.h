// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

struct ScreenServices;
class QLabel;
class QTimer;

// The farewell: the program's name, version and a word to parents, for six seconds; then the
// program ends.
class frmSplash final : public Form
{
    Q_OBJECT

public:
    frmSplash(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

    void Form_Load() override;

private:
    void tmrClose_Timer();

    QLabel* lblProductName;
    QLabel* lblVersion;
    QTimer* tmrClose;
};
