// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmMain.h"

#include "screens/FormNames.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "screens/RecordNotice.h"

#include "core/drill/Module1.h"
#include "core/drill/OperationTable.h"
#include "core/review/Review.h"
#include "core/words/SpokenText.h"

#include "platform/CaptionFit.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"
#include "platform/ShareRunner.h"
#include "platform/os/ProgramStarter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The player's latest attempts at every fact the drill may ask, read as it starts, so that what
// it grows can be told at its end: the operation's facts for a drill of the tables, the facts'
// own for a round. Nothing when there is no record or it cannot be read; the drill goes on.
std::map<Fact, std::vector<Attempt>> attemptsBefore(const ScreenServices& services)
{
    const AppState& state = services.state;
    if (!services.record || state.CurrentPlayer.id == 0)
        return {};
    std::set<std::string> signs;
    for (const Miss& fact : state.PracticeFacts.facts())
        signs.insert(fact.sign);
    if (const Operation* operation = findOperation(state.Operation); operation && signs.empty())
        signs.insert(std::string(operation->sign));
    std::map<Fact, std::vector<Attempt>> before;
    try {
        for (const std::string& sign : signs)
            before.merge(services.record->latestAttempts(state.CurrentPlayer.id, sign, attemptsForReview));
    } catch (const RecordReadError&) {
        return {};
    }
    return before;
}

} // namespace

FormDesign frmMain::design()
{
    // clang-format off
    return {u"frmMain"_s, u"Numbrio"_s, 6615, 4830, Border::FixedSingle, /*controlBox*/ true, /*inTaskBar*/ true,
        {
            // kind                name             caption             container          left   top  width height   font  bold  align
            {ControlKind::Label,   u"lblTime"_s,     u"00:00"_s,         {},                2310,  120, 1935,  375, 12,    true, Align::Center},
            {ControlKind::Frame,   u"fraNumbers"_s,  {},                 {},                 237,  360, 6090, 3601,  0,    false},
            {ControlKind::Label,   u"lblValueA"_s,   u"2"_s,             u"fraNumbers"_s,    240,  240, 2400, 1365, 72,    true, Align::Right},
            {ControlKind::Label,   u"lblTimes"_s,    u"X"_s,             u"fraNumbers"_s,   2640,  240, 1080, 1365, 72,    true, Align::Center},
            {ControlKind::Label,   u"lblValueB"_s,   u"1"_s,             u"fraNumbers"_s,   3825,  240, 2130, 1365, 72,    true, Align::Left},
            {ControlKind::TextBox, u"txtAnswer"_s,   {},                 u"fraNumbers"_s,    840, 1920, 2499, 1359, 48,    true, Align::Center},
            {ControlKind::Button,  u"btnAnswer"_s,   tr("Enter Answer"),  u"fraNumbers"_s,   3720, 2160, 1671,  911, 15.75, true},
            {ControlKind::Button,  u"btnHelp"_s,     tr("Help"),          {},                1080, 4200, 1198,  462, 12,    true},
            {ControlKind::Button,  u"btnExit"_s,     tr("Exit"),          {},                4440, 4200, 1198,  462, 12,    true},
        },
        {u"txtAnswer"_s, u"btnAnswer"_s, u"btnExit"_s, u"btnHelp"_s, u"fraNumbers"_s, u"lblTime"_s},
        /*defaultButton*/ u"btnAnswer"_s, /*cancelButton*/ {}};
    // clang-format on
}

frmMain::frmMain(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , m_growth(recorderFor(services), attemptsBefore(services), services.state.CurrentPlayer.fluencyThreshold)
    , m_drill(services.state, *this, services.clock, services.random, services.numbers, services.wording, m_growth,
              services.wallClock)
    , lblTime(control<QLabel>(u"lblTime"_s))
    , fraNumbers(control<QGroupBox>(u"fraNumbers"_s))
    , lblValueA(control<QLabel>(u"lblValueA"_s))
    , lblTimes(control<QLabel>(u"lblTimes"_s))
    , lblValueB(control<QLabel>(u"lblValueB"_s))
    , txtAnswer(control<QLineEdit>(u"txtAnswer"_s))
    , btnAnswer(control<QPushButton>(u"btnAnswer"_s))
    , btnHelp(control<QPushButton>(u"btnHelp"_s))
    , btnExit(control<QPushButton>(u"btnExit"_s))
    , Timer1(new QTimer(this))
{
    for (QLabel* number : {lblValueA, lblTimes, lblValueB})
        number->setWordWrap(false);
    // A click on Enter Answer or Help leaves the focus in the answer box, so the child can
    // type on; Tab still reaches both.
    for (QPushButton* button : {btnAnswer, btnHelp})
        button->setFocusPolicy(Qt::TabFocus);
    txtAnswer->setAccessibleName(tr("Your answer"));
    lblTime->setAccessibleName(QString::fromStdString(spokenClock(Span::zero(), services.wording)));
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(1000);

    onClick(btnAnswer, &frmMain::btnAnswer_Click);
    onClick(btnHelp, &frmMain::btnHelp_Click);
    onClick(btnExit, &frmMain::btnExit_Click);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    connect(txtAnswer, &QLineEdit::textChanged, this,
            [this] { fitCaption(*txtAnswer, designFont(txtAnswer->objectName())); });
}

void frmMain::Form_Load()
{
    centre();
    m_drill.start();
    nameQuestion();
    if (m_drill.review())
        addFactsLeft();
    showFactsLeft();
    // The clock still runs when hidden: the results tell the time all the same.
    if (!m_services.state.CurrentPlayer.showClock) {
        lblTime->clear();
        lblTime->setAccessibleName({});
    }
    Timer1->start();
}

void frmMain::Form_Unload()
{
    // However the drill ends (its last answer, Exit, the close box), the results' screen counts
    // its time and extra tries as it loads; the record keeps the same figures.
    showResults();
    m_drill.end(m_services.state.ElapsedTime, m_services.state.ExtraTries);
    tellRecordNotice();
    // After the drill's end is queued to the record, so the share can take the whole drill.
    if (m_services.classRoom)
        m_services.classRoom->share();
}

void frmMain::tellRecordNotice()
{
    if (m_services.record && m_services.recordNotice)
        m_services.recordNotice->tell(forms().loaded(FormNames::frmTimeEnd), m_services.record->health());
}

void frmMain::showResults()
{
    Growth growth = m_growth.growth();
    // A review left early is not done: the facts that grew are told, without its praise.
    growth.review = growth.review && m_drill.finished();
    m_services.state.LastGrowth = std::move(growth);
    forms().show(FormNames::frmTimeEnd);
}

void frmMain::btnAnswer_Click()
{
    m_drill.answer();
    nameQuestion();
    showFactsLeft();
}

void frmMain::btnHelp_Click()
{
    // Whether or not the calculator starts, the child has asked for help with this question.
    m_drill.helpPressed();
    const std::string calculator = m_services.findCalculator();
    if (calculator.empty() || !m_services.starter.start(calculator))
        m_services.messages.show(this, warningMessage(tr("Calculator Is Unavailable At This Time")));
}

void frmMain::btnExit_Click()
{
    forms().unload(this);
}

void frmMain::Timer1_Timer()
{
    if (!m_services.state.CurrentPlayer.showClock)
        return;
    const Moment now = m_services.clock.now();
    lblTime->setText(QString::fromStdString(m_drill.TimeDiffernce(now)));
    lblTime->setAccessibleName(
        QString::fromStdString(spokenClock(now - m_drill.variables().ClockStart, m_services.wording)));
}

void frmMain::nameQuestion()
{
    // Named in words, so a screen reader says "7 times 8"; the answer box, which keeps the
    // focus, carries the same words so the new question is read out as it appears.
    const QString words = QString::fromStdString(
        spokenQuestion(text(Item::ValueA), text(Item::Sign), text(Item::ValueB), m_services.wording));
    if (fraNumbers->accessibleName() == words)
        return;
    fraNumbers->setAccessibleName(words);
    txtAnswer->setAccessibleDescription(words);
}

void frmMain::addFactsLeft()
{
    // Made only for a review, so that no empty label waits hidden for a screen reader to find.
    // Between Help and Exit, where it stands clear of the question and the clock.
    lblLeft = new QLabel(this);
    lblLeft->setObjectName(u"lblLeft"_s);
    lblLeft->setFont(designFont(btnHelp->objectName()));
    lblLeft->setAlignment(Qt::AlignCenter);
    const int left = btnHelp->geometry().right() + 1;
    lblLeft->setGeometry(left, btnHelp->y(), btnExit->x() - left, btnHelp->height());
}

void frmMain::showFactsLeft()
{
    if (!lblLeft || m_drill.finished())
        return;
    const auto left = static_cast<long long>(m_drill.factsLeft());
    const QString text = QString::fromStdString(m_services.wording.counted(Words::ReviewLeft, left));
    lblLeft->setText(text);
    lblLeft->setAccessibleName(text);
}

std::string frmMain::text(Item item) const
{
    const QWidget* widget = widgetFor(item);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text().toStdString();
    return static_cast<const QLabel*>(widget)->text().toStdString();
}

void frmMain::setText(Item item, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    QWidget* widget = widgetFor(item);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(shown);
        return;
    }
    setCaption(widget, shown);
}

void frmMain::selectWholeAnswer()
{
    txtAnswer->setSelection(0, static_cast<int>(txtAnswer->text().size()));
}

void frmMain::showWarning(const std::string& message)
{
    m_services.messages.show(this, warningMessage(QString::fromStdString(message)));
}

void frmMain::finish()
{
    showResults();
    forms().unload(this);
}

QWidget* frmMain::widgetFor(Item item) const
{
    switch (item) {
    case Item::ValueA:
        return lblValueA;
    case Item::Sign:
        return lblTimes;
    case Item::ValueB:
        return lblValueB;
    case Item::Answer:
        break;
    }
    return txtAnswer;
}
