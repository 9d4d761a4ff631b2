// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckTiming.h"

#include "BenchReport.h"
#include "PaintProbe.h"
#include "ShownWindows.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <string>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using ShownWindows::controlOf;

namespace {

// The times are kept in 64 bits: the 6000 ms limit is 6'000'000'000 ns, more than a 32-bit integer
// holds.
constexpr std::int64_t nsPerMs = 1'000'000;
constexpr std::int64_t limitNs = 6000 * nsPerMs;
constexpr std::int64_t pauseNs = 3000 * nsPerMs;

bool click(const QString& window, const QString& name)
{
    // A missing button gives false, and the && chain in start() then tries no further screen.
    auto* button = controlOf<QAbstractButton>(window, name);
    if (button)
        button->click();
    return button != nullptr;
}

// Division cuts towards zero and keeps the sign, so -1500 ns, a question gone too early, is
// written as -1. No figures give an empty string.
std::string microseconds(const std::vector<std::int64_t>& figures)
{
    std::string line;
    for (const std::int64_t ns : figures)
        line += std::to_string(ns / 1000) + ' ';
    return line;
}

// Registered with the report, which hands over to it after the first frame.
[[maybe_unused]] const bool registered = [] {
    BenchReport::setAfterFirstPaint([](PaintProbe& probe, int questions) {
        (new CheckTiming(probe, questions, QCoreApplication::instance()))->start();
    });
    return true;
}();

} // namespace

CheckTiming::CheckTiming(PaintProbe& probe, int questions, QObject* parent)
    : QObject(parent)
    , m_probe(probe)
    , m_questions(questions)
{}

void CheckTiming::start()
{
    const bool reachedCheck = click(u"frmChoose"_s, u"optMultiply"_s) && click(u"frmChoose"_s, u"btnNext"_s) &&
                              click(u"frmStartMultiply"_s, u"btnCheck"_s);
    m_question = controlOf<QLabel>(u"frmCheck"_s, u"lblQuestion"_s);
    m_answer = controlOf<QLineEdit>(u"frmCheck"_s, u"txtAnswer"_s);
    if (!reachedCheck || !m_question || !m_answer)
        return fail("the check could not be reached");
    // Text already on the label counts as seen. Only a change from it is taken for a question or a
    // pause.
    m_lastText = m_question->text();
    watch();
}

void CheckTiming::watch()
{
    // Asked for again after each paint by painted(), until there is enough to report.
    m_probe.afterNextPaint(m_question, [this] { painted(); });
}

void CheckTiming::painted()
{
    // Read first, so the work below does not add to the measured time.
    const std::int64_t now = BenchReport::monotonicNanoseconds();
    const QString text = m_question->text();
    // The label can be repainted with the same text. Without this test one question would be
    // counted twice.
    if (text != m_lastText) {
        m_lastText = text;
        if (text.contains(u'×'))
            questionPainted(now);
        else
            pausePainted(now);
    }
    // One question more than asked for must appear, because the lateness of a question is known
    // only when it is painted. With 3 asked for, the run ends on the fourth, with three latenesses
    // and one hold error.
    if (m_shown > m_questions)
        return report();
    watch();
}

void CheckTiming::questionPainted(std::int64_t now)
{
    // The first question has no due time, so it gives no figure.
    if (m_dueAt != 0)
        m_lateness.push_back(now - m_dueAt);
    m_shownAt = now;
    ++m_shown;
    // Questions 3, 6, 9 and so on are left to run out.
    m_byEnter = m_shown % 3 != 0;
    // The upper bound is excluded, so Enter comes 1000 to 3999 ms after the frame, well inside the
    // 6 seconds.
    if (m_byEnter)
        QTimer::singleShot(QRandomGenerator::global()->bounded(1000, 4000), this, &CheckTiming::pressEnter);
}

void CheckTiming::pausePainted(std::int64_t now)
{
    // After an Enter the due time is already set by pressEnter(), and the pause's frame must not
    // replace it.
    if (m_shown == 0 || m_byEnter)
        return;
    // The question ran out: it stood from its frame to this one.
    m_holdErrors.push_back(now - m_shownAt - limitNs);
    // Counted from the question's frame, not the pause's. A question painted at 10 s whose pause
    // is painted at 16.02 s has a hold error of 20 ms and a next question due at 19 s; painted at
    // 19.03 s, that one is 30 ms late.
    m_dueAt = m_shownAt + limitNs + pauseNs;
}

void CheckTiming::pressEnter()
{
    // The text is expected as two numbers and a sign with spaces between, so "7 × 8" gives the
    // factors as parts 0 and 2.
    const QStringList parts = m_question->text().split(u' ');
    if (parts.size() < 3)
        return fail("no question to answer");
    m_answer->setText(QString::number(parts[0].toInt() * parts[2].toInt()));
    // Taken before the key is queued, so any delay in handling it shows as lateness.
    m_dueAt = BenchReport::monotonicNanoseconds() + pauseNs;
    // Through the event queue, as the key would come from the window system.
    QCoreApplication::postEvent(m_answer, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(m_answer, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

void CheckTiming::report()
{
    // The two lists differ in length: only questions that ran out have a hold error, while each
    // question after the first has a lateness.
    BenchReport::line("check-hold-error-us", microseconds(m_holdErrors).c_str());
    BenchReport::line("check-next-late-us", microseconds(m_lateness).c_str());
    QCoreApplication::exit(0);
}

void CheckTiming::fail(const char* what)
{
    std::fprintf(stderr, "check timing: %s\n", what);
    QCoreApplication::exit(1);
}
