// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerLatency.h"

#include "BenchReport.h"
#include "PaintProbe.h"
#include "ShownWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using ShownWindows::controlOf;

namespace {

// Time for the answer's own frame to be drawn before Enter is pressed, as between a child's
// last digit and the Enter key.
constexpr auto typingPause = 30ms;
// Bounds the wait for the next question's frame, so a drill that stops responding ends the run
// with an error instead of hanging it.
constexpr auto patience = 5s;

// Returns false when the window or the button is not found, which lets start() chain its clicks
// and stop at the first one that misses.
bool click(const QString& window, const QString& name)
{
    auto* button = controlOf<QAbstractButton>(window, name);
    if (button)
        button->click();
    return button != nullptr;
}

// Registered with the report, which hands over to it after the first frame.
[[maybe_unused]] const bool registered = [] {
    // The object is a child of the application, which deletes it, so nothing here keeps the
    // pointer.
    BenchReport::setAfterFirstPaint([](PaintProbe& probe, int answers) {
        (new AnswerLatency(probe, answers, QCoreApplication::instance()))->start();
    });
    return true;
}();

} // namespace

AnswerLatency::AnswerLatency(PaintProbe& probe, int answers, QObject* parent)
    : QObject(parent)
    , m_probe(probe)
    , m_answers(answers)
{}

void AnswerLatency::start()
{
    // The order is that of the screens: each later window is looked up only after the clicks
    // before it have found their buttons.
    const bool reachedDrill = click(u"frmChoose"_s, u"optMultiply"_s) && click(u"frmChoose"_s, u"btnNext"_s) &&
                              click(u"frmStartMultiply"_s, u"OptOld"_s) &&
                              click(u"frmStartMultiply"_s, u"OptInOrder"_s) &&
                              click(u"frmStartMultiply"_s, u"btnStart"_s);
    m_valueA = controlOf<QLabel>(u"frmMain"_s, u"lblValueA"_s);
    m_valueB = controlOf<QLabel>(u"frmMain"_s, u"lblValueB"_s);
    m_answer = controlOf<QLineEdit>(u"frmMain"_s, u"txtAnswer"_s);
    if (!reachedDrill || !m_valueA || !m_valueB || !m_answer)
        return fail("the drill screen could not be reached");
    // The first answer waits until the second factor has been painted. Later questions are watched
    // by pressEnter().
    m_probe.afterNextPaint(m_valueB, [this] { typeNextAnswer(); });
}

void AnswerLatency::typeNextAnswer()
{
    // The number of latencies doubles as the count of questions done. With two answers asked for,
    // the calls see 0, 1 and then 2, and the third call reports and quits.
    if (static_cast<int>(m_latencies.size()) == m_answers) {
        std::string figures;
        // Nanoseconds become whole microseconds, the rest cut off: 1'234'567 ns is written as
        // 1234.
        for (const std::int64_t latency : m_latencies)
            figures += std::to_string(latency / 1000) + ' ';
        BenchReport::line("answer-latency-us", figures.c_str());
        QCoreApplication::exit(0);
        return;
    }
    m_answer->setText(QString::number(m_valueA->text().toInt() * m_valueB->text().toInt()));
    QTimer::singleShot(typingPause, this, &AnswerLatency::pressEnter);
}

void AnswerLatency::pressEnter()
{
    // The timer below is not cancelled when the frame comes. It compares this count instead:
    // pressed with 3 latencies, it finds at least 4 after a painted question and does nothing.
    const std::size_t answered = m_latencies.size();
    QTimer::singleShot(patience, this, [this, answered] {
        if (m_latencies.size() == answered)
            fail("no next question was painted");
    });
    // Set up before the key is posted, so the frame that answers it cannot be missed.
    m_probe.afterNextPaint(m_valueB, [this] { nextQuestionPainted(); });
    // Read before the events are queued, so their wait in the queue is part of the latency.
    m_pressedAt = BenchReport::monotonicNanoseconds();
    // Through the event queue, as the key would come from the window system.
    QCoreApplication::postEvent(m_answer, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(m_answer, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

void AnswerLatency::nextQuestionPainted()
{
    // Stored before going on, because both typeNextAnswer() and the patience timer judge progress
    // by the size of this list.
    m_latencies.push_back(BenchReport::monotonicNanoseconds() - m_pressedAt);
    typeNextAnswer();
}

void AnswerLatency::fail(const char* what)
{
    // Goes to standard error, which keeps standard output for the figures. The exit only asks the
    // event loop to stop, so callers return straight after.
    std::fprintf(stderr, "answer latency: %s\n", what);
    QCoreApplication::exit(1);
}
