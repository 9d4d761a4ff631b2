// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/BoundedArray.h"
#include "core/drill/DrillSequencer.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

struct AppState;
class FakeDrillFace;
class InputRandom;

// Everything an answer may change, taken before the answer is judged.
struct DrillSnapshot
{
    std::string valueA;
    std::string sign;
    std::string valueB;
    std::string answer;
    BoundedArray pool;
    std::int16_t poolSize = 0;
    std::int16_t questionNo = 0;
    std::int16_t extraTries = 0;
    std::int16_t secondNumber = 0;
    std::int16_t drawnNumber = 0;
    std::int16_t firstNumber = 0;
    std::size_t warnings = 0;
    int selections = 0;
    int finishes = 0;
    int draws = 0;
    bool finished = false;

    bool sameQuestion(const DrillSnapshot& other) const;
    bool operator==(const DrillSnapshot&) const = default;
};

// Watches one drill from its start. What each question must be is worked out from the count of
// right answers so far, not read back from the sequencer, so a sequencer that goes astray
// cannot agree with itself.
class DrillReferee
{
public:
    DrillReferee(const AppState& state, const FakeDrillFace& face, const DrillSequencer& drill,
                 const InputRandom& random);

    DrillSnapshot snapshot() const;
    // The answer to the question now asked.
    double rightAnswer() const { return m_rightAnswer; }
    int rightAnswers() const { return m_rightAnswers; }

    void checkStart();
    // The answer was judged, and `outcome` is what it had to be judged.
    void checkJudged(Outcome outcome, const DrillSnapshot& before);
    void checkUntouched(const DrillSnapshot& before) const;

private:
    enum class Shape { InOrder, RandomSecond, RandomAnswer };

    void checkNextQuestion(const DrillSnapshot& before);
    void checkRefused(const DrillSnapshot& before, const char* warning) const;
    void checkFinished() const;
    // A fresh draw for the question at `position` of its round: in range, not yet asked in the
    // round, and taken out of the pool.
    void checkDraw(int drawn, int position, const DrillSnapshot& before);
    int faceValue(const std::string& text) const;

    const AppState& m_state;
    const FakeDrillFace& m_face;
    const DrillSequencer& m_drill;
    const InputRandom& m_random;
    Shape m_shape;
    int m_top;
    int m_rightAnswers = 0;
    double m_rightAnswer = 0;
    std::set<int> m_askedThisRound;
};
