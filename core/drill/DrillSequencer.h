// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"
#include "core/drill/DrillFace.h"
#include "core/record/DrillRecording.h"
#include "core/words/Wording.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct AppState;
struct Miss;
struct Operation;
class NumberConverter;
class RandomSource;

// The drill screen's own variables.
struct DrillVariables
{
    Moment ClockStart{};
    std::int16_t SecondNumber = 0; // subtraction and division: the number that stays for a round
    std::int16_t DrawnNumber = 0;  // subtraction and division: the expected answer
    std::int16_t FirstNumber = 0;
};

enum class Outcome { Correct, Wrong, Empty, NotANumber };

// Sets the questions of one drill on its face and judges the answers typed there. One drill
// screen, one sequencer: a new drill is a new sequencer. A drill asks the tables, or, when the
// state holds facts to practise, just those facts, each once in random order, with the same
// rules. Either way it remembers the questions that got a wrong answer, and tells the recorder
// how each question went.
class DrillSequencer
{
public:
    DrillSequencer(AppState& state, DrillFace& face, const Clock& clock, RandomSource& random,
                   const NumberConverter& numbers, const Wording& wording = englishWording(),
                   DrillRecorder& recorder = noRecorder(), const WallClock& wallClock = stoppedWallClock());

    // The first question; the clock starts. A practice round when the state has facts to practise.
    void start();
    // Enter Answer.
    void answer();
    // Help: the calculator may answer the question showing, so its answer is not the child's own.
    void helpPressed();
    // The results show after `time`, with `extraTries`: the drill, finished or left early, is
    // recorded as ended. Only the first call counts.
    void end(Span time, int extraTries);
    // The running clock's text at `now`.
    std::string TimeDiffernce(Moment now) const;

    bool finished() const { return m_finished; }
    // Whether the drill is a review: its facts come from the record, not from a choice of table.
    bool review() const;
    // In a round of listed facts (a review, a practice round, a drill of chosen tables): the
    // facts left to answer, the one showing included; none once it is finished, nor in a drill
    // that walks the tables.
    std::size_t factsLeft() const;
    const DrillVariables& variables() const { return m_vars; }

    void CheckInOrderAnswer();
    void CheckRandomAnswer();
    void CheckSubtractDivideAnswer();
    void CheckPracticeAnswer();
    void FillPool(std::int16_t n);
    void DrawNext();

private:
    void startTables();
    bool startChosenTables();
    void startPractice();
    void drawPracticeFact();
    const Miss& practiceFact() const;
    bool drawsAnswers() const;
    bool operationIsOneOf(std::string_view first, std::string_view second) const;
    // Judges the answer and, unless it is right, tells the child so. True when it is right.
    bool takeAnswer();
    Outcome judge() const;
    double expectedAnswer() const;
    void countExtraTry();
    void rememberMiss();
    void setRandomQuestion();
    void clearAnswer();
    void finishIfPast(std::int16_t number);
    void finishDrill();
    void recordStart();
    Fact questionShowing() const;

    std::int16_t value(DrillFace::Item item) const;
    void setValue(DrillFace::Item item, int value);

    AppState& m_state;
    DrillFace& m_face;
    const Clock& m_clock;
    RandomSource& m_random;
    const NumberConverter& m_numbers;
    const Wording& m_wording;
    DrillRecording m_recording;
    DrillVariables m_vars;
    bool m_practice = false;
    std::size_t m_practiceFact = 0; // its place in the state's facts to practise
    bool m_finished = false;
};
