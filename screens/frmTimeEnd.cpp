#include "screens/frmTimeEnd.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"

#include "core/Module1.h"
#include "core/ResultText.h"
#include "platform/CaptionFit.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

FormSpec frmTimeEnd::design()
{
    // clang-format off
    return {u"frmTimeEnd"_s, u"Numbrio"_s, 5580, 2520, Border::Sizable, /*controlBox*/ true, /*inTaskBar*/ true,
        {
            // kind               name               caption           container  left   top  width height  font  bold   align
            {ControlKind::Label,  u"lblTimeMsg"_s,    {},               {},        2760,  240,   75,  300,  12,   false, Align::Center},
            {ControlKind::Button, u"BtnStartOver"_s,  tr("Start Over"),  {},         840, 1680, 1575,  615,  12,   true},
            {ControlKind::Button, u"btnExit"_s,       tr("Exit"),        {},        3000, 1680, 1575,  615,  12,   true},
        },
        {u"lblTimeMsg"_s, u"BtnStartOver"_s, u"btnExit"_s},
        /*defaultButton*/ {}, /*cancelButton*/ {}};
    // clang-format on
}

frmTimeEnd::frmTimeEnd(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , lblTimeMsg(control<QLabel>(u"lblTimeMsg"_s))
    , BtnStartOver(control<QPushButton>(u"BtnStartOver"_s))
    , btnExit(control<QPushButton>(u"btnExit"_s))
{
    lblTimeMsg->setWordWrap(false);
    connect(BtnStartOver, &QPushButton::clicked, this, &frmTimeEnd::BtnStartOver_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmTimeEnd::btnExit_Click);
}

void frmTimeEnd::Form_Load()
{
    centre();
    ComposeResultText(m_services.state, m_services.clock.now(), m_services.wording);
    // The text breaks its lines the Windows way; a label wants bare line feeds.
    showMessage(QString::fromStdString(m_services.state.ResultText).replace(u"\r\n"_s, u"\n"_s));
}

void frmTimeEnd::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    centreMessage();
}

void frmTimeEnd::BtnStartOver_Click()
{
    forms().show(FormNames::frmChoose);
    forms().unload(this);
}

void frmTimeEnd::btnExit_Click()
{
    const QString title =
        m_services.state.Operation == Tokens::Divide ? tr("Division Table") : tr("Multiplication Table");
    const Message question{tr("Do you want to exit now?"), title, MessageButtons::YesNo, MessageIcon::Exclamation};
    if (m_services.messages.show(this, question) != MessageAnswer::Yes)
        return;
    forms().show(FormNames::frmSplash);
    forms().unload(this);
}

void frmTimeEnd::showMessage(const QString& text)
{
    // Sized to the message, but never wider than the window with its margins: a message that is
    // longer, as in some languages, is set just small enough to fit.
    lblTimeMsg->setText(text);
    lblTimeMsg->resize(width() - 2 * lblTimeMsg->y(), lblTimeMsg->height());
    fitCaption(*lblTimeMsg, designFont(lblTimeMsg->objectName()));
    centreMessage();
}

void frmTimeEnd::centreMessage()
{
    lblTimeMsg->adjustSize();
    lblTimeMsg->move((width() - lblTimeMsg->width()) / 2, lblTimeMsg->y());
}
