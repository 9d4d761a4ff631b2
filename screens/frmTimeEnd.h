// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Form.h"

struct ScreenServices;
class MissedFacts;
class QLabel;
class QPushButton;

// The end of a drill: how long it took and how many extra tries; Start Over or Exit. When the
// drill missed facts, they are listed with their answers, and Practise These asks them again.
// Beneath them, what the drill grew: the praise of a review, the facts that became fluent.
class frmTimeEnd final : public Form
{
    Q_OBJECT

public:
    frmTimeEnd(FormsRuntime& forms, ScreenServices& services);
    static FormDesign design();
    // The window for a drill with these misses: the design above when there are none, else one
    // grown downward to list them.
    static FormDesign designFor(const MissedFacts& misses);

    void Form_Load() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BtnStartOver_Click();
    void btnPractise_Click();
    void btnExit_Click();
    void showMisses();
    // What the drill grew, beneath the results; the window grows only as the lines need.
    void showGrowth();
    // The message and the list size themselves to their texts and stand on the window's
    // centre line.
    void showMessage(const QString& text);
    void centreMessage();

    ScreenServices& m_services;
    QLabel* lblTimeMsg;
    QPushButton* BtnStartOver;
    QPushButton* btnExit;
    QLabel* lblMissed;           // only when facts were missed
    QPushButton* btnPractise;    // likewise
    QLabel* lblGrowth = nullptr; // only when the drill grew something
};
