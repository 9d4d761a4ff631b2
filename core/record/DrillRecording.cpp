// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/DrillRecording.h"

// Gathers what happens while a question shows and passes it on as one attempt when the question is
// answered or the drill ends. Calls before began or after the first end reach no recorder, and
// m_ended is never set back, so each drill needs its own object.
DrillRecording::DrillRecording(DrillRecorder& recorder, const Clock& clock, const WallClock& wallClock)
    : m_recorder(recorder)
    , m_clock(clock)
    , m_wallClock(wallClock)
{}

void DrillRecording::began(DrillStart start)
{
    start.startedUtcMs = m_wallClock.nowUtcMs();
    start.inOrder = wentInOrder(start);
    m_recorder.drillBegan(start);
    m_began = true;
    // Read after the recorder returns, so its work is not counted in the first question's time.
    m_shown = m_clock.now();
    m_wrongAnswers = 0;
    m_helped = false;
}

void DrillRecording::wrongAnswer(const Fact& fact)
{
    m_wrongFact = fact;
    ++m_wrongAnswers;
}

void DrillRecording::helpOpened()
{
    m_helped = true;
}

void DrillRecording::rightAnswer(const Fact& fact)
{
    if (!m_began || m_ended)
        return;
    const Moment now = m_clock.now();
    const Attempt attempt{m_wrongAnswers, std::chrono::duration_cast<std::chrono::milliseconds>(now - m_shown),
                          m_wallClock.nowUtcMs(), m_helped};
    m_recorder.answered(fact, attempt);
    // The same reading closes this question and opens the next, so no time falls between them.
    m_shown = now;
    m_wrongAnswers = 0;
    m_helped = false;
}

void DrillRecording::ended(bool finished, Span time, int extraTries)
{
    if (!m_began || m_ended)
        return;
    m_ended = true;
    // Must come before drillEnded, so that the last attempt still belongs to the drill.
    recordUnansweredQuestion();
    m_recorder.drillEnded(finished, std::chrono::duration_cast<std::chrono::milliseconds>(time), extraTries);
}

void DrillRecording::recordUnansweredQuestion()
{
    if (m_wrongAnswers == 0)
        return;
    m_recorder.answered(m_wrongFact, Attempt{m_wrongAnswers, notAnsweredRight, m_wallClock.nowUtcMs(), m_helped});
    m_wrongAnswers = 0;
}
