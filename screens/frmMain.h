// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/DrillFace.h"
#include "core/drill/DrillSequencer.h"
#include "core/review/Growth.h"
#include "platform/Form.h"

struct ScreenServices;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The drill: one question at a time in very large type, the answer box and a running clock.
// It is the face through which the drill sequencer reads and writes the question.
class frmMain final : public Form, public DrillFace
{
    Q_OBJECT

public:
    frmMain(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

    void Form_Load() override;
    void Form_Unload() override;

    // DrillFace
    std::string text(Item item) const override;
    void setText(Item item, const std::string& text) override;
    void selectWholeAnswer() override;
    void showWarning(const std::string& message) override;
    void finish() override;

private:
    void tellRecordNotice();
    void btnAnswer_Click();
    void btnHelp_Click();
    void btnExit_Click();
    void Timer1_Timer();

    void nameQuestion();
    void addFactsLeft();
    void showFactsLeft();
    // The results, with what the drill grew.
    void showResults();
    QWidget* widgetFor(Item item) const;

    ScreenServices& m_services;
    GrowthWatch m_growth; // between the drill and its recorder
    DrillSequencer m_drill;
    QLabel* lblTime;
    QGroupBox* fraNumbers;
    QLabel* lblValueA;
    QLabel* lblTimes;
    QLabel* lblValueB;
    QLineEdit* txtAnswer;
    QPushButton* btnAnswer;
    QPushButton* btnHelp;
    QPushButton* btnExit;
    QTimer* Timer1;
    QLabel* lblLeft = nullptr; // only in a review: how many facts are left
};
