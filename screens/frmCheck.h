// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The toolkit's headers first: moc cannot read <compare> (which the core's facts use) unless
// they come before it.
#include "platform/Form.h"

#include "core/check/CheckFace.h"
#include "core/check/CheckSequencer.h"

struct ScreenServices;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class TimeBar;

// The times tables check: a question at a time in very large type, the answer box and a bar
// that empties as the question's time runs out; then the score, the facts missed, and Practise
// These, Start Over or Exit. It is the face through which the check sequencer shows its
// questions. Laid out by Qt's layouts, so it grows with a longer language or a larger type.
class frmCheck final : public Form, public CheckFace
{
    Q_OBJECT

public:
    frmCheck(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();

    void Form_Load() override;
    void Form_Unload() override;

    // CheckFace
    std::string answerText() const override;
    void showQuestion(const Fact& fact, CheckPart part, int number, int count) override;
    void showPause(CheckPause pause) override;
    void finish() override;

private:
    QWidget* makeQuestionPage();
    QWidget* makeResultPage();
    void layOut();
    void frame();
    void meetNextDeadline();
    void sayTimeLeft();
    QString timeLeftWords() const;
    void showResult();
    void tellRecord();
    void btnLeave_Click();
    void btnPractise_Click();
    void BtnStartOver_Click();
    void btnExit_Click();

    ScreenServices& m_services;
    CheckSequencer m_check;
    QString m_questionWords; // the question showing, in words
    QStackedWidget* pages;
    QLabel* lblPart;
    QLabel* lblQuestion;
    QLineEdit* txtAnswer;
    TimeBar* barTime;
    QPushButton* btnLeave;
    QLabel* lblScore;
    QLabel* lblMissed;
    QPushButton* btnPractise;
    QPushButton* BtnStartOver;
    QPushButton* btnExit;
    QTimer* tmrFrame;
    QTimer* tmrDue; // the next deadline, when it comes before the next frame
};
