// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrillReferee.h"

#include "InputRandom.h"
#include "Violation.h"

#include "fakes/CoreFakes.h"

#include "core/drill/Module1.h"
#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"

#include <algorithm>
#include <limits>

namespace {

using Item = DrillFace::Item;

// Used for both an empty answer and one that is no number; checkRefused compares the last warning
// with it.
constexpr const char* NeedANumber = "You need to enter a number!";
constexpr const char* TryAgain = "Try Again!";

} // namespace

// Leaves out the answer text, the extra tries, the warnings, selections, finishes and draws: a
// refused answer may change some of these, so the callers check them one by one.
bool DrillSnapshot::sameQuestion(const DrillSnapshot& other) const
{
    return valueA == other.valueA && sign == other.sign && valueB == other.valueB && pool == other.pool &&
           poolSize == other.poolSize && questionNo == other.questionNo && secondNumber == other.secondNumber &&
           drawnNumber == other.drawnNumber && firstNumber == other.firstNumber;
}

// The shape is settled once, and an operation that draws its answers takes RandomAnswer whatever
// the order mode says. The operation must be one findOperation knows, since its result is used at
// once. The top number is copied, but the four arguments are held by reference and must outlive
// the referee.
DrillReferee::DrillReferee(const AppState& state, const FakeDrillFace& face, const DrillSequencer& drill,
                           const InputRandom& random)
    : m_state(state)
    , m_face(face)
    , m_drill(drill)
    , m_random(random)
    , m_shape(findOperation(state.Operation)->drawsAnswers ? Shape::RandomAnswer
              : state.OrderMode == Tokens::InOrder         ? Shape::InOrder
                                                           : Shape::RandomSecond)
    , m_top(state.TopNumber)
{}

DrillSnapshot DrillReferee::snapshot() const
{
    const DrillVariables& vars = m_drill.variables();
    // The values go in by position, so their order must match the order of the fields in
    // DrillSnapshot.
    return {m_face.text(Item::ValueA),
            m_face.text(Item::Sign),
            m_face.text(Item::ValueB),
            m_face.text(Item::Answer),
            m_state.Pool,
            m_state.PoolSize,
            m_state.QuestionNo,
            m_state.ExtraTries,
            vars.SecondNumber,
            vars.DrawnNumber,
            vars.FirstNumber,
            m_face.warnings.size(),
            m_face.wholeAnswerSelections,
            m_face.finishes,
            m_random.draws(),
            m_drill.finished()};
}

// Call this once the first question is up and before any checkJudged, because it also works out
// the first right answer.
void DrillReferee::checkStart()
{
    require(!m_drill.finished() && m_face.finishes == 0, "the drill finished before its first answer");
    // A default snapshot stands for the time before the drill, with no draws made. A drill that
    // draws must therefore have drawn exactly once by now, and an in-order one not at all.
    checkNextQuestion(DrillSnapshot{});
}

// `before` must be taken just before the answer is judged: tries, warnings, selections and draws
// are all checked as differences from it.
void DrillReferee::checkJudged(Outcome outcome, const DrillSnapshot& before)
{
    switch (outcome) {
    case Outcome::Correct:
        require(m_state.ExtraTries == before.extraTries, "a right answer changed the extra tries");
        require(m_face.warnings.size() == before.warnings, "a right answer was warned about");
        // Counted before the next question is checked, because its round and position come from
        // this count.
        ++m_rightAnswers;
        // First numbers run from 2 to the top, each with a full round of questions. With a top of
        // 12 that is 11 x 12 = 132 right answers.
        if (m_rightAnswers == (m_top - 1) * m_top)
            checkFinished();
        else
            checkNextQuestion(before);
        return;
    case Outcome::Wrong: {
        constexpr int most = std::numeric_limits<std::int16_t>::max();
        // The sum is an int, so at 32767 it reaches 32768 without wrapping, and the smaller of the
        // two keeps the expected count at 32767.
        require(m_state.ExtraTries == std::min(before.extraTries + 1, most),
                "a wrong answer did not add exactly one extra try, up to the most the count holds");
        require(m_face.wholeAnswerSelections == before.selections + 1, "a wrong answer was not selected");
        require(m_face.text(Item::Answer) == before.answer, "a wrong answer was changed");
        checkRefused(before, TryAgain);
        return;
    }
    case Outcome::Empty:
        require(m_state.ExtraTries == before.extraTries, "an empty answer counted a try");
        require(m_face.text(Item::Answer).empty(), "an empty answer box was filled");
        checkRefused(before, NeedANumber);
        return;
    case Outcome::NotANumber:
        require(m_state.ExtraTries == before.extraTries, "an answer that is no number counted a try");
        require(m_face.wholeAnswerSelections == before.selections + 1, "an answer that is no number was not selected");
        require(m_face.text(Item::Answer) == before.answer, "an answer that is no number was changed");
        checkRefused(before, NeedANumber);
        return;
    }
}

void DrillReferee::checkUntouched(const DrillSnapshot& before) const
{
    // Compares every field, so even a warning, a selection or a draw counts as acting.
    require(snapshot() == before, "a checking procedure acted on a drill of another operation");
}

void DrillReferee::checkRefused(const DrillSnapshot& before, const char* warning) const
{
    const DrillSnapshot after = snapshot();
    require(after.sameQuestion(before), "a refused answer changed the question, the pool or the question number");
    require(after.draws == before.draws, "a refused answer drew a number");
    // The count is compared first, so back() is reached only when there is at least one warning.
    require(after.warnings == before.warnings + 1 && m_face.warnings.back() == warning,
            "a refused answer did not bring its one warning");
    require(!after.finished && after.finishes == 0, "a refused answer finished the drill");
}

void DrillReferee::checkFinished() const
{
    require(m_drill.finished() && m_face.finishes == 1, "the drill did not end after (TopNumber - 1) x TopNumber");
}

// Expects m_rightAnswers to be up to date, and leaves the answer to the new question in
// m_rightAnswer.
void DrillReferee::checkNextQuestion(const DrillSnapshot& before)
{
    require(!m_drill.finished() && m_face.finishes == 0, "the drill ended early");
    require(m_face.text(Item::Answer).empty(), "the answer box was not emptied for the next question");
    require(m_face.text(Item::Sign) == findOperation(m_state.Operation)->sign, "the sign is not the operation's");

    // With a top of 12 and 30 right answers, the round is 2 and the position 6, so an in-order
    // drill must now ask 4 and 7.
    const int round = m_rightAnswers / m_top;
    const int position = m_rightAnswers % m_top;
    const int a = faceValue(m_face.text(Item::ValueA));
    const int b = faceValue(m_face.text(Item::ValueB));
    const DrillVariables& vars = m_drill.variables();
    switch (m_shape) {
    case Shape::InOrder:
        require(a == 2 + round && b == 1 + position, "an in-order question is out of order");
        require(m_random.draws() == before.draws, "an in-order drill drew a number");
        break;
    case Shape::RandomSecond:
        require(a == 2 + round, "the first number is not the round's");
        checkDraw(b, position, before);
        break;
    case Shape::RandomAnswer:
        require(b == 2 + round && vars.SecondNumber == b, "the second number is not the round's");
        // In this shape the drawn number is the answer and not a number on the face, so it is the
        // one handed to checkDraw.
        require(findOperation(m_state.Operation)->apply(a, b) == vars.DrawnNumber && vars.FirstNumber == a,
                "the question does not have the drawn number for its answer");
        checkDraw(vars.DrawnNumber, position, before);
        break;
    }
    // Worked out from the numbers shown, once they have passed the checks above.
    m_rightAnswer = findOperation(m_state.Operation)->apply(a, b);
}

void DrillReferee::checkDraw(int drawn, int position, const DrillSnapshot& before)
{
    // A new round may ask every number again, so the record is emptied before this draw is added.
    if (position == 0)
        m_askedThisRound.clear();
    require(m_state.QuestionNo == position + 1 && m_state.PoolSize == m_top, "the question number lost count");
    require(m_random.draws() == before.draws + 1, "a question came without exactly one draw");
    // Each question of a round takes one number away: with a top of 12, the question at position 3
    // must be drawn from 9.
    require(m_random.lastHigh() == m_top - position, "the draw was not made from the numbers left");
    require(drawn >= 1 && drawn <= m_top, "a number outside the range was drawn");
    // The insertion also records the number, and the pool check below relies on it being there
    // already.
    require(m_askedThisRound.insert(drawn).second, "a number was asked twice in one round");

    // The pool keeps the numbers left in their first order, from index 1.
    const BoundedArray& pool = m_state.Pool;
    int index = 1;
    for (int number = 1; number <= m_top; ++number) {
        if (m_askedThisRound.contains(number))
            continue;
        // With a top of 5 and 2 and 4 asked, indexes 1 to 3 must hold 1, 3 and 5. The bound is
        // tested first, so at() is never asked for an index above it.
        require(index <= pool.upperBound() && pool.at(static_cast<std::int16_t>(index)) == number,
                "the pool does not hold the numbers left to draw");
        ++index;
    }
    // The index stands one past the last number found. After the last draw of a round it is still
    // 1, so the upper bound must be 0.
    require(pool.upperBound() == index - 1, "the pool holds more than the numbers left to draw");
}

int DrillReferee::faceValue(const std::string& text) const
{
    const int value = valueOf(text);
    // Turning the value back into text must give the very text shown, so a number written in
    // another way is a violation.
    require(integerText(value) == text, "a number of the question is not plain decimal");
    return value;
}
