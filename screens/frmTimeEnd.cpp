// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmTimeEnd.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "core/drill/Module1.h"
#include "core/drill/ResultText.h"
#include "core/review/Growth.h"
#include "core/words/SpokenText.h"
#include "platform/CaptionFit.h"
#include "platform/FormBuilder.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The most lines the list takes before "and N more" sums up the rest.
constexpr std::size_t listedLines = 8;
constexpr int listLineHeight = 405; // twips: a line of 12-point type, with a little to spare
constexpr double growthPointSize = 10;

std::size_t linesFor(const MissedFacts& misses)
{
    return std::min(misses.size(), listedLines);
}

} // namespace

FormDesign frmTimeEnd::design()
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

FormDesign frmTimeEnd::designFor(const MissedFacts& misses)
{
    if (misses.empty())
        return design();
    // The list comes under the message, and the buttons, with Practise These between Start
    // Over and Exit, under the list; the window grows by the list's height.
    const int listHeight = static_cast<int>(linesFor(misses)) * listLineHeight;
    const int listTop = 1680;
    const int buttonsTop = listTop + listHeight + 240;
    // clang-format off
    return {u"frmTimeEnd"_s, u"Numbrio"_s, 5580, buttonsTop + 615 + 225, Border::Sizable, /*controlBox*/ true, /*inTaskBar*/ true,
        {
            // kind               name               caption               container  left   top         width   height      font  bold   align
            {ControlKind::Label,  u"lblTimeMsg"_s,    {},                   {},        2760,  240,          75,    300,        12,   false, Align::Center},
            {ControlKind::Label,  u"lblMissed"_s,     {},                   {},        2760,  listTop,      75,    listHeight, 12,   false, Align::Center},
            {ControlKind::Button, u"BtnStartOver"_s,  tr("Start Over"),     {},         150,  buttonsTop, 1515,    615,        12,   true},
            {ControlKind::Button, u"btnPractise"_s,   tr("Practise These"), {},        1815,  buttonsTop, 1935,    615,        12,   true},
            {ControlKind::Button, u"btnExit"_s,       tr("Exit"),           {},        3900,  buttonsTop, 1515,    615,        12,   true},
        },
        {u"lblTimeMsg"_s, u"lblMissed"_s, u"BtnStartOver"_s, u"btnPractise"_s, u"btnExit"_s},
        /*defaultButton*/ {}, /*cancelButton*/ {}};
    // clang-format on
}

frmTimeEnd::frmTimeEnd(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, designFor(services.state.Misses))
    , m_services(services)
    , lblTimeMsg(control<QLabel>(u"lblTimeMsg"_s))
    , BtnStartOver(control<QPushButton>(u"BtnStartOver"_s))
    , btnExit(control<QPushButton>(u"btnExit"_s))
    , lblMissed(findChild<QLabel*>(u"lblMissed"_s))
    , btnPractise(findChild<QPushButton*>(u"btnPractise"_s))
{
    lblTimeMsg->setWordWrap(false);
    if (lblMissed)
        lblMissed->setWordWrap(false);
    if (btnPractise)
        onClick(btnPractise, &frmTimeEnd::btnPractise_Click);
    onClick(BtnStartOver, &frmTimeEnd::BtnStartOver_Click);
    onClick(btnExit, &frmTimeEnd::btnExit_Click);
}

void frmTimeEnd::Form_Load()
{
    centre();
    ComposeResultText(m_services.state, m_services.clock.now(), m_services.wording);
    showMisses();
    showMessage(QString::fromStdString(m_services.state.ResultText));
    showGrowth();
}

void frmTimeEnd::showGrowth()
{
    const std::vector<std::string> lines = growthLines(m_services.state.LastGrowth, m_services.wording);
    if (lines.empty())
        return;
    QStringList texts;
    for (const std::string& line : lines)
        texts.push_back(QString::fromStdString(line));
    lblGrowth = new QLabel(this);
    lblGrowth->setObjectName(u"lblGrowth"_s);
    lblGrowth->setTextFormat(Qt::PlainText);
    // A size below the message's: a list of facts more often keeps to one line.
    lblGrowth->setFont(programFont(growthPointSize, false));
    lblGrowth->setAlignment(Qt::AlignCenter);
    lblGrowth->setWordWrap(true);
    lblGrowth->setText(texts.join(u'\n'));
    lblGrowth->setAccessibleName(texts.join(u' '));

    // Under the message, or the list when there is one, with the window's margins at the sides.
    const QLabel* above = lblMissed ? lblMissed : lblTimeMsg;
    const int margin = lblTimeMsg->y();
    const int gap = lblGrowth->fontMetrics().lineSpacing() / 3;
    const int width = this->width() - 2 * margin;
    const QRect place(margin, above->geometry().bottom() + 1 + gap, width, lblGrowth->heightForWidth(width));
    lblGrowth->setGeometry(place);
    lblGrowth->show();

    const int shortBy = place.bottom() + 1 + gap - BtnStartOver->y();
    if (shortBy <= 0)
        return;
    for (QPushButton* button : {BtnStartOver, btnPractise, btnExit}) {
        if (button)
            button->move(button->x(), button->y() + shortBy);
    }
    resize(this->width(), height() + shortBy);
    centre();
}

void frmTimeEnd::showMisses()
{
    if (!lblMissed)
        return;
    const MissedFacts& misses = m_services.state.Misses;
    const std::size_t lines = linesFor(misses);
    lblMissed->setText(QString::fromStdString(missListText(misses, lines, m_services.wording)));
    // Read as words, so a screen reader says "7 times 8 is 56" rather than the letter X.
    lblMissed->setAccessibleName(QString::fromStdString(spokenMissList(misses, lines, m_services.wording)));
}

void frmTimeEnd::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    centreMessage();
}

void frmTimeEnd::BtnStartOver_Click()
{
    forms().show(firstScreen(m_services));
    forms().unload(this);
}

void frmTimeEnd::btnPractise_Click()
{
    beginPractice(m_services.state, m_services.clock.now());
    forms().show(drillScreen(m_services));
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
    if (lblGrowth)
        lblGrowth->move((width() - lblGrowth->width()) / 2, lblGrowth->y());
    for (QLabel* label : {lblTimeMsg, lblMissed}) {
        if (!label)
            continue;
        label->adjustSize();
        label->move((width() - label->width()) / 2, label->y());
    }
}
