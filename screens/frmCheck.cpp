// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/frmCheck.h"

#include "screens/FormNames.h"
#include "screens/RecordNotice.h"
#include "screens/ScreenServices.h"
#include "screens/Screens.h"

#include "core/drill/Module1.h"
#include "core/drill/ResultText.h"
#include "core/words/SpokenText.h"
#include "core/words/Wording.h"
#include "platform/CaptionButton.h"
#include "platform/FormBuilder.h"
#include "platform/FormsRuntime.h"
#include "platform/MessageBoxes.h"
#include "platform/ShareRunner.h"
#include "platform/TimeBar.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double questionPointSize = 60;
constexpr double answerPointSize = 40;
constexpr double announcementPointSize = 24;
// As many lines as the results window lists before "and N more".
constexpr std::size_t listedLines = 8;

QString questionText(const Fact& fact)
{
    return u"%1 × %2 ="_s.arg(fact.a).arg(fact.b);
}

QLabel* makeLabel(const QString& name, double pointSize, bool bold, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(programFont(pointSize, bold));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new CaptionButton(caption, parent);
    button->setObjectName(name);
    button->setFont(programFont(12, true));
    button->setAutoDefault(true);
    button->setMinimumHeight(button->fontMetrics().lineSpacing() * 2);
    return button;
}

} // namespace

FormDesign frmCheck::design()
{
    return {u"frmCheck"_s,
            u"Numbrio"_s,
            /*laid out*/ 0,
            0,
            Border::FixedDialog,
            /*controlBox*/ true,
            /*inTaskBar*/ true,
            {},
            {}, // the tab order is the order the controls are made in
            /*defaultButton*/ {},
            /*cancelButton*/ u"btnLeave"_s};
}

frmCheck::frmCheck(FormsRuntime& forms, ScreenServices& services)
    : Form(forms, design())
    , m_services(services)
    , m_check(services.state, *this, services.clock, services.random, services.numbers, recorderFor(services),
              services.wallClock)
    , pages(new QStackedWidget(this))
    , tmrFrame(new QTimer(this))
    , tmrDue(new QTimer(this))
{
    // Unnamed, as the toolkit's own parts are: a screen reader passes over it to what it shows.
    pages->addWidget(makeQuestionPage());
    pages->addWidget(makeResultPage());
    layOut();

    tmrFrame->setObjectName(u"tmrFrame"_s);
    tmrFrame->setTimerType(Qt::PreciseTimer);
    tmrDue->setObjectName(u"tmrDue"_s);
    tmrDue->setTimerType(Qt::PreciseTimer);
    tmrDue->setSingleShot(true);
    auto* sayTime = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    sayTime->setObjectName(u"keySayTime"_s);

    connect(txtAnswer, &QLineEdit::returnPressed, this, [this] {
        m_check.answer();
        frame();
    });
    connect(tmrFrame, &QTimer::timeout, this, &frmCheck::frame);
    connect(tmrDue, &QTimer::timeout, this, &frmCheck::frame);
    connect(sayTime, &QShortcut::activated, this, &frmCheck::sayTimeLeft);
    connect(barTime, &TimeBar::focused, this, &frmCheck::sayTimeLeft);
    onClick(btnLeave, &frmCheck::btnLeave_Click);
    onClick(btnPractise, &frmCheck::btnPractise_Click);
    onClick(BtnStartOver, &frmCheck::BtnStartOver_Click);
    onClick(btnExit, &frmCheck::btnExit_Click);
}

QWidget* frmCheck::makeQuestionPage()
{
    auto* page = new QWidget;
    lblPart = makeLabel(u"lblPart"_s, 12, true, page);
    lblQuestion = makeLabel(u"lblQuestion"_s, questionPointSize, true, page);
    // Room for the widest question, so the window keeps its size from one question to the next.
    lblQuestion->setMinimumSize(QFontMetrics(lblQuestion->font()).size(0, questionText({12, "X", 12, 144})) +
                                QSize(lblQuestion->fontMetrics().averageCharWidth(), 0));
    txtAnswer = new QLineEdit(page);
    txtAnswer->setObjectName(u"txtAnswer"_s);
    txtAnswer->setFont(programFont(answerPointSize, true));
    txtAnswer->setAlignment(Qt::AlignCenter);
    // The largest answer, 144, has three digits; the box shows them whole.
    txtAnswer->setMaxLength(3);
    txtAnswer->setFixedWidth(txtAnswer->fontMetrics().horizontalAdvance(u"0000"_s));
    txtAnswer->setAccessibleName(tr("Your answer"));
    barTime = new TimeBar(page);
    barTime->setObjectName(u"barTime"_s);
    barTime->setAccessibleName(tr("Time left"));
    btnLeave = makeButton(u"btnLeave"_s, tr("Exit"), page);
    btnLeave->setFocusPolicy(Qt::TabFocus); // a click leaves the focus in the answer box

    auto* answerRow = new QHBoxLayout;
    answerRow->addStretch();
    answerRow->addWidget(txtAnswer);
    answerRow->addStretch();
    // The bar beside Exit, so the window keeps to a small screen at 200 %.
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(barTime, 1, Qt::AlignVCenter);
    barRow->addSpacing(lblPart->fontMetrics().height());
    barRow->addWidget(btnLeave);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->addWidget(lblPart);
    column->addWidget(lblQuestion);
    column->addLayout(answerRow);
    column->addSpacing(lblPart->fontMetrics().height() / 2);
    column->addLayout(barRow);
    return page;
}

QWidget* frmCheck::makeResultPage()
{
    auto* page = new QWidget;
    lblScore = makeLabel(u"lblScore"_s, announcementPointSize, true, page);
    lblMissed = makeLabel(u"lblMissed"_s, 12, false, page);
    lblMissed->setAlignment(Qt::AlignHCenter | Qt::AlignTop); // beneath the score, however tall the window
    btnPractise = makeButton(u"btnPractise"_s, tr("Practise These"), page);
    BtnStartOver = makeButton(u"BtnStartOver"_s, tr("Start Over"), page);
    btnExit = makeButton(u"btnExit"_s, tr("Exit"), page);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(BtnStartOver);
    buttonRow->addWidget(btnPractise);
    buttonRow->addWidget(btnExit);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->addWidget(lblScore);
    column->addWidget(lblMissed, 1);
    column->addSpacing(lblMissed->fontMetrics().height() / 2);
    column->addLayout(buttonRow);
    return page;
}

void frmCheck::layOut()
{
    auto* window = new QVBoxLayout(this);
    window->addWidget(pages);
    // The question and the result in any language, at any size of type, are the window's size.
    window->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(txtAnswer, barTime);
    setTabOrder(barTime, btnLeave);
    setTabOrder(btnLeave, BtnStartOver);
    setTabOrder(BtnStartOver, btnPractise);
    setTabOrder(btnPractise, btnExit);
}

void frmCheck::Form_Load()
{
    layout()->activate(); // the window's size, before it is placed
    centre();
    barTime->setVisible(m_services.state.CurrentPlayer.checkTimeLimit);
    m_check.start();
    txtAnswer->setFocus();
    // A frame of the screen each time, so the bar moves smoothly and a question shows within a
    // frame of its time. The deadlines themselves are readings of the steady clock.
    const QScreen* shownOn = screen();
    const double refreshRate = shownOn && shownOn->refreshRate() > 0 ? shownOn->refreshRate() : 60;
    tmrFrame->start(std::max(1, static_cast<int>(1000 / refreshRate)));
}

void frmCheck::Form_Unload()
{
    // Closed before the end: what was answered stays recorded, the check as left early.
    m_check.leave();
    tmrFrame->stop();
    tmrDue->stop();
    if (m_services.classRoom)
        m_services.classRoom->share();
}

void frmCheck::frame()
{
    m_check.tick();
    if (const std::optional<double> share = m_check.timeLeftShare())
        barTime->setShare(*share);
    meetNextDeadline();
}

void frmCheck::meetNextDeadline()
{
    // The frames alone would show the next question up to a frame late.
    const std::optional<Moment> due = m_check.nextDue();
    if (!due || !tmrFrame->isActive())
        return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - m_services.clock.now());
    if (wait.count() < tmrFrame->interval())
        tmrDue->start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
}

std::string frmCheck::answerText() const
{
    return txtAnswer->text().toStdString();
}

void frmCheck::showQuestion(const Fact& fact, CheckPart part, int number, int count)
{
    lblPart->setText(part == CheckPart::Practice ? tr("Practice %1 of %2").arg(number).arg(count)
                                                 : tr("Question %1 of %2").arg(number).arg(count));
    lblQuestion->setFont(programFont(questionPointSize, true));
    lblQuestion->setText(questionText(fact));
    barTime->setShare(1);
    txtAnswer->clear();
    txtAnswer->setReadOnly(false);
    // Read out as it appears: the answer box, which keeps the focus, carries the question in
    // words, as on the drill screen.
    m_questionWords = QString::fromStdString(
        spokenQuestion(std::to_string(fact.a), fact.sign, std::to_string(fact.b), m_services.wording));
    lblQuestion->setAccessibleName(m_questionWords);
    txtAnswer->setAccessibleDescription(lblPart->text() + u", "_s + m_questionWords);
}

void frmCheck::showPause(CheckPause pause)
{
    // Nothing to answer until the next question; what is typed now would be lost with it.
    txtAnswer->clear();
    txtAnswer->setReadOnly(true);
    barTime->setShare(0);
    m_questionWords.clear();
    const QString announcement = pause == CheckPause::PracticeBegins ? tr("Practice")
                                 : pause == CheckPause::CheckBegins  ? tr("The check begins")
                                                                     : QString();
    if (pause != CheckPause::Between) // a part begins
        lblPart->clear();
    lblQuestion->setFont(programFont(announcementPointSize, true));
    lblQuestion->setText(announcement);
    lblQuestion->setAccessibleName(announcement);
    txtAnswer->setAccessibleDescription(announcement);
}

void frmCheck::finish()
{
    showResult();
}

void frmCheck::sayTimeLeft()
{
    // Said only when asked: a voice every second would talk over the question.
    const QString left = timeLeftWords();
    barTime->setAccessibleDescription(left);
    if (!m_questionWords.isEmpty())
        txtAnswer->setAccessibleDescription(m_questionWords + u", "_s + left);
}

QString frmCheck::timeLeftWords() const
{
    if (!m_check.timed())
        return tr("No time limit");
    const std::optional<Span> left = m_check.timeLeft();
    if (!left)
        return tr("Between questions");
    const auto seconds = static_cast<int>(std::ceil(std::chrono::duration<double>(*left).count()));
    return QString::fromStdString(m_services.wording.counted(Words::CheckTimeLeft, seconds));
}

void frmCheck::showResult()
{
    tmrFrame->stop();
    tmrDue->stop();
    btnLeave->setEnabled(false); // Escape no longer leaves: the check is over
    const CheckResult& result = m_check.result();
    lblScore->setText(tr("%1 out of %2").arg(result.right).arg(result.asked));
    const MissedFacts& misses = result.misses;
    const std::size_t lines = std::min(misses.size(), listedLines);
    lblMissed->setText(QString::fromStdString(missListText(misses, lines, m_services.wording)));
    // Read as words, so a screen reader says "7 times 8 is 56" rather than the letter X.
    lblMissed->setAccessibleName(QString::fromStdString(spokenMissList(misses, lines, m_services.wording)));
    lblMissed->setVisible(!misses.empty());
    btnPractise->setVisible(!misses.empty());
    pages->setCurrentIndex(1);
    layout()->activate(); // the window takes the result's size, and stays in the middle
    centre();
    (misses.empty() ? BtnStartOver : btnPractise)->setFocus();
    tellRecord();
}

void frmCheck::tellRecord()
{
    if (m_services.record && m_services.recordNotice)
        m_services.recordNotice->tell(this, m_services.record->health());
}

void frmCheck::btnLeave_Click()
{
    m_check.leave();
    if (m_check.checkBegun()) {
        showResult();
        return;
    }
    // Left during practice: nothing was kept, so there is nothing to show.
    forms().show(FormNames::frmChoose);
    forms().unload(this);
}

void frmCheck::btnPractise_Click()
{
    beginPractice(m_services.state, m_services.clock.now());
    // A round of facts on the drill screen, drawn at random as every round is.
    m_services.state.OrderMode = Tokens::RandomSmall;
    forms().show(drillScreen(m_services));
    forms().unload(this);
}

void frmCheck::BtnStartOver_Click()
{
    forms().show(firstScreen(m_services));
    forms().unload(this);
}

void frmCheck::btnExit_Click()
{
    const Message question{tr("Do you want to exit now?"), tr("Times Tables Check"), MessageButtons::YesNo,
                           MessageIcon::Exclamation};
    if (m_services.messages.show(this, question) != MessageAnswer::Yes)
        return;
    forms().show(FormNames::frmSplash);
    forms().unload(this);
}
