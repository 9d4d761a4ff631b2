// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/OperationTable.h"
#include "platform/Form.h"

#include <optional>
#include <string_view>

struct ScreenServices;
class QPushButton;
class QRadioButton;

// What the two setup screens share: the level options captioned for the chosen operation,
// Back, and the way on to the drill or back to the choice.
class SetupForm : public Form
{
    Q_OBJECT

public:
    SetupForm(FormsRuntime& forms, ScreenServices& services, FormDesign design, std::string_view firstOperation,
              std::string_view secondOperation);

    void Form_Load() override;
    void Form_Unload() override;

protected:
    virtual void btnStart_Click() = 0;
    void btnBack_Click();

    // The level that is on, if any.
    std::optional<Level> chosenLevel() const;
    // The chosen operation when this screen serves it.
    const Operation* servedOperation() const;
    // Start accepted: the range of the chosen level, the time, and on to the drill; unless the
    // player's tables for the operation lie beyond the range, which the child is told instead.
    void startDrill(Level level);

    ScreenServices& m_services;
    QRadioButton* OptYoung;
    QRadioButton* OptOld;
    QPushButton* btnStart;
    QPushButton* btnBack;

private:
    // True when the range up to `topNumber` reaches the tables set for the player (or none are
    // set); else says which tables they are and what to do, and returns false.
    bool rangeHoldsPlayersTables(const Operation& operation, int topNumber);

    std::string_view m_firstOperation;
    std::string_view m_secondOperation;
};
