// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"
#include "core/record/ProgressRecord.h"
#include "core/record/WallClock.h"

// One drill's account to the record: it times each question on the steady clock, from the
// question shown to its right answer's Enter, counts the wrong answers before that, and hands
// the drill's start, each question answered and the drill's end to the recorder. A question the
// child leaves after wrong answers is handed over too, unanswered, so that the record sees the
// miss the results name and its wrong answers add up to the drill's extra tries.
class DrillRecording
{
public:
    DrillRecording(DrillRecorder& recorder, const Clock& clock, const WallClock& wallClock);

    // The drill begins and its first question shows. `start.startedUtcMs` is set here.
    void began(DrillStart start);
    // The question showing was `fact`, answered wrong.
    void wrongAnswer(const Fact& fact);
    // Help was pressed while the question showed: its answer is recorded as helped.
    void helpOpened();
    // The question showing was `fact`, answered right; the next one shows at the same Enter.
    void rightAnswer(const Fact& fact);
    // The results show. Only the first call counts: a drill ends once.
    void ended(bool finished, Span time, int extraTries);

private:
    void recordUnansweredQuestion();

    DrillRecorder& m_recorder;
    const Clock& m_clock;
    const WallClock& m_wallClock;
    Moment m_shown{};
    Fact m_wrongFact;
    int m_wrongAnswers = 0;
    bool m_helped = false;
    bool m_began = false;
    bool m_ended = false;
};
