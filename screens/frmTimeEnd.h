#pragma once

#include "platform/Form.h"

struct ScreenServices;
class QLabel;
class QPushButton;

// The end of a drill: how long it took and how many extra tries; Start Over or Exit.
class frmTimeEnd final : public Form
{
    Q_OBJECT

public:
    frmTimeEnd(FormsRuntime& forms, ScreenServices& services);
    static FormSpec design();

    void Form_Load() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BtnStartOver_Click();
    void btnExit_Click();
    // The message sizes itself to its text and stands on the window's centre line.
    void showMessage(const QString& text);
    void centreMessage();

    ScreenServices& m_services;
    QLabel* lblTimeMsg;
    QPushButton* BtnStartOver;
    QPushButton* btnExit;
};
