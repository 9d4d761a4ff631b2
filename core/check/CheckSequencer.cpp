// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/CheckSequencer.h"

#include "core/check/CheckScore.h"
#include "core/drill/Module1.h"
#include "core/drill/NumberConverter.h"

#include <algorithm>

namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

// Empty text is blank too; a character other than a space makes it an answer.
bool blank(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

CheckSequencer::CheckSequencer(AppState& state, CheckFace& face, const Clock& clock, RandomSource& random,
                               const NumberConverter& numbers, DrillRecorder& recorder, const WallClock& wallClock)
    : m_state(state)
    , m_face(face)
    , m_clock(clock)
    , m_random(random)
    , m_numbers(numbers)
    , m_recorder(recorder)
    , m_wallClock(wallClock)
{}

void CheckSequencer::start()
{
    // Read once here, so a change to the player's setting during the check does not alter its
    // timing.
    m_timed = m_state.CurrentPlayer.checkTimeLimit;
    m_draw = drawCheck(m_random);
    pause(m_clock.now(), CheckPause::PracticeBegins);
}

void CheckSequencer::answer()
{
    // Enter during a pause, or before the start or after the end, does nothing.
    if (m_stage != Stage::Question)
        return;
    const Moment now = m_clock.now();
    // Enter pressed after the limit, before the tick that would have taken the answer: it is
    // taken at the limit, as the tick would have.
    const Moment deadline = m_shownAt + checkTimeLimit;
    take(m_timed ? std::min(now, deadline) : now);
}

void CheckSequencer::tick()
{
    // One reading serves every step, so a late tick catches up. With a question shown at 0 s and a
    // tick at 9.5 s, the answer is taken at 6 s, its pause ended at 9 s, and the next question
    // shows at 9.5 s. That question's limit lies ahead of `now`, so the loop ends.
    const Moment now = m_clock.now();
    while (step(now)) {
    }
}

bool CheckSequencer::step(Moment now)
{
    if (m_stage == Stage::Pause && now >= m_pauseEndsAt) {
        // The question starts at `now`, not at the pause's end, so a late tick takes nothing from
        // the child's time.
        showNext(now);
        return true;
    }
    if (m_stage == Stage::Question && m_timed && now >= m_shownAt + checkTimeLimit) {
        // The limit is passed on rather than `now`, so lateness enters neither the recorded time
        // nor the next pause.
        take(m_shownAt + checkTimeLimit);
        return true;
    }
    return false;
}

void CheckSequencer::leave()
{
    if (m_stage == Stage::Finished)
        return;
    // A question still showing is dropped without an answer. During practice this call records
    // nothing.
    recordEnd(false, m_clock.now());
    m_stage = Stage::Finished;
    m_state.Misses = m_result.misses;
}

std::optional<double> CheckSequencer::timeLeftShare() const
{
    const std::optional<Span> left = timeLeft();
    if (!left)
        return std::nullopt;
    return std::chrono::duration<double>(*left) / std::chrono::duration<double>(checkTimeLimit);
}

std::optional<Span> CheckSequencer::timeLeft() const
{
    if (m_stage != Stage::Question || !m_timed)
        return std::nullopt;
    const Span left = m_shownAt + checkTimeLimit - m_clock.now();
    // Between the limit and the tick that takes the answer the difference is negative; it is given
    // as zero.
    return std::clamp<Span>(left, Span::zero(), checkTimeLimit);
}

std::optional<Moment> CheckSequencer::nextDue() const
{
    if (m_stage == Stage::Pause)
        return m_pauseEndsAt;
    if (m_stage == Stage::Question && m_timed)
        return m_shownAt + checkTimeLimit;
    return std::nullopt;
}

void CheckSequencer::showNext(Moment now)
{
    // Must be read before `m_next` moves on. From then until the next question, `m_next` is the
    // number of the question showing, counted from 1, which is what showing() and inPractice()
    // expect.
    const bool firstOfCheck = m_next == m_draw.practice.size();
    ++m_next;
    m_stage = Stage::Question;
    m_shownAt = now;
    if (firstOfCheck) {
        m_checkBeganAt = now;
        m_recorder.drillBegan(DrillStart{m_state.CurrentPlayer.id, m_wallClock.nowUtcMs(),
                                         std::string(Tokens::Multiply), checkHighestTable, false, DrillKind::Check});
        m_recordBegun = true;
    }
    if (inPractice()) {
        m_face.showQuestion(showing(), CheckPart::Practice, static_cast<int>(m_next),
                            static_cast<int>(m_draw.practice.size()));
        return;
    }
    m_face.showQuestion(showing(), CheckPart::Check, static_cast<int>(m_next - m_draw.practice.size()),
                        static_cast<int>(m_draw.questions.size()));
}

void CheckSequencer::take(Moment at)
{
    // Practice answers are dropped without being read.
    if (!inPractice())
        record(showing(), m_face.answerText(), at - m_shownAt);
    // The last question goes straight to the result, with no pause after it.
    if (m_next == m_draw.practice.size() + m_draw.questions.size()) {
        finish(at);
        return;
    }
    pause(at, m_next == m_draw.practice.size() ? CheckPause::CheckBegins : CheckPause::Between);
}

void CheckSequencer::record(const Fact& fact, const std::string& typed, Span time)
{
    // One answer a question, as CheckScore reads it: right at the first try with its time; a
    // wrong answer typed as one wrong answer; nothing typed as no answer at all.
    Attempt attempt{0, notAnsweredRight, m_wallClock.nowUtcMs(), false};
    if (!blank(typed)) {
        const std::optional<double> number = m_numbers.toNumber(typed);
        // Text that is no number counts as a wrong answer, and a wrong answer keeps the time
        // `notAnsweredRight`.
        if (number && *number == fact.answer)
            attempt.time = duration_cast<milliseconds>(time);
        else
            attempt.wrongAnswers = 1;
    }
    m_recorder.answered(fact, attempt);
    ++m_result.asked;
    if (checkAnswerRight(attempt))
        ++m_result.right;
    else
        m_result.misses.add(fact.a, fact.sign, fact.b, fact.answer);
}

void CheckSequencer::pause(Moment from, CheckPause pause)
{
    m_stage = Stage::Pause;
    // `from` can lie in the past, when a late tick took the answer; the pause still ends on
    // schedule.
    m_pauseEndsAt = from + checkPause;
    m_face.showPause(pause);
}

void CheckSequencer::finish(Moment at)
{
    // Set before the face hears of the end, so a tick() or leave() called from its finish() does
    // nothing.
    m_stage = Stage::Finished;
    recordEnd(true, at);
    // Left in the state as a drill leaves its misses, for the result's Practise These.
    m_state.Misses = m_result.misses;
    m_face.finish();
}

void CheckSequencer::recordEnd(bool finished, Moment at)
{
    // Without a first check question there is no drill to end and `m_checkBeganAt` is unset. The
    // second flag lets the end be recorded only once.
    if (!m_recordBegun || m_recordEnded)
        return;
    m_recordEnded = true;
    // The time runs from the check's first question and includes the pauses between questions, but
    // not the practice.
    m_recorder.drillEnded(finished, duration_cast<milliseconds>(at - m_checkBeganAt), 0);
}

const Fact& CheckSequencer::showing() const
{
    // Needs a question shown already: at `m_next` 0 the index would wrap round and at() would
    // throw. With 3 practice questions, `m_next` 5 gives index 4, the check's second question.
    const std::size_t index = m_next - 1;
    return inPractice() ? m_draw.practice.at(index) : m_draw.questions.at(index - m_draw.practice.size());
}

bool CheckSequencer::inPractice() const
{
    return m_next <= m_draw.practice.size();
}
