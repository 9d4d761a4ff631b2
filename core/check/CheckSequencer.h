// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/CheckDraw.h"
#include "core/check/CheckFace.h"
#include "core/drill/Clock.h"
#include "core/drill/MissedFacts.h"
#include "core/record/ProgressRecord.h"
#include "core/record/WallClock.h"

#include <chrono>
#include <cstddef>
#include <optional>

struct AppState;
class NumberConverter;
class RandomSource;

// A question's time, and the empty time between two questions.
inline constexpr std::chrono::milliseconds checkTimeLimit{6000};
inline constexpr std::chrono::milliseconds checkPause{3000};

// How a check went, as far as it went: its questions answered right out of those asked, and
// the facts not answered right with their answers, in the order they were asked.
struct CheckResult
{
    int right = 0;
    int asked = 0;
    MissedFacts misses;
};

// Runs one times tables check on its face: a pause, the practice questions, a pause that
// announces the check, its questions, each followed by a pause. A question takes the answer
// typed at Enter, or at the time limit whatever is typed then; there is no second try. With the
// player's time limit off, a question waits for Enter. The window calls tick() often (each
// frame): every deadline is a reading of the steady clock, so late ticks never add up.
//
// Only the check's own questions are recorded, one answer each (see CheckScore.h): its record
// begins as its first question shows, so a check left during practice leaves no trace.
class CheckSequencer
{
public:
    CheckSequencer(AppState& state, CheckFace& face, const Clock& clock, RandomSource& random,
                   const NumberConverter& numbers, DrillRecorder& recorder = noRecorder(),
                   const WallClock& wallClock = stoppedWallClock());

    // Draws the questions and shows the pause before the first practice question.
    void start();
    // Enter: takes the answer typed.
    void answer();
    // Moves on when the question's time or the pause is over.
    void tick();
    // The child leaves before the end: what was answered stays recorded, and the check is
    // recorded as left early; its misses so far are left in the state. Nothing more happens
    // after it.
    void leave();

    // Whether each question has a time limit.
    bool timed() const { return m_timed; }
    // While a timed question shows: the share of its time left, from 1 down to 0.
    std::optional<double> timeLeftShare() const;
    // While a timed question shows: its time left.
    std::optional<Span> timeLeft() const;
    // When the check next moves on by itself: the pause's end, or the time limit of the question
    // showing; none while it waits for Enter, or once it is over. The window meets it to the
    // millisecond rather than at the next frame.
    std::optional<Moment> nextDue() const;
    // Whether the check's own questions have begun (its record with them).
    bool checkBegun() const { return m_recordBegun; }
    bool finished() const { return m_stage == Stage::Finished; }
    // The draw, for the window's tests and benches.
    const CheckDraw& draw() const { return m_draw; }
    const CheckResult& result() const { return m_result; }

private:
    enum class Stage { NotStarted, Pause, Question, Finished };

    // One step at `now`; true when the stage changed, so another may be due.
    bool step(Moment now);
    void showNext(Moment now);
    void take(Moment at);
    void record(const Fact& fact, const std::string& typed, Span time);
    void pause(Moment from, CheckPause pause);
    void finish(Moment at);
    void recordEnd(bool finished, Moment at);
    const Fact& showing() const;
    bool inPractice() const;

    AppState& m_state;
    CheckFace& m_face;
    const Clock& m_clock;
    RandomSource& m_random;
    const NumberConverter& m_numbers;
    DrillRecorder& m_recorder;
    const WallClock& m_wallClock;
    bool m_timed = true;
    CheckDraw m_draw;
    Stage m_stage = Stage::NotStarted;
    std::size_t m_next = 0; // of the practice questions, then the check's, the next to show
    Moment m_shownAt{};
    Moment m_pauseEndsAt{};
    Moment m_checkBeganAt{};
    bool m_recordBegun = false;
    bool m_recordEnded = false;
    CheckResult m_result;
};
