// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/DrillSequencer.h"

#include "core/drill/ChosenTables.h"
#include "core/drill/ClockText.h"
#include "core/drill/Module1.h"
#include "core/drill/NumberConverter.h"
#include "core/drill/NumberPool.h"
#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"

#include <limits>

namespace {

using Item = DrillFace::Item;

} // namespace

// Runs one drill from its first question to its last: it puts a question on the face, judges what
// is typed and moves on only after a right answer. A drill either walks the tables, its place kept
// in the face's own texts, the pool and the drill variables, or goes through the facts listed in
// the state. start() must come first, since it picks between the two, sets up the question and
// starts the clock; answer() then drives the drill until the face is told to finish. Wrong answers
// add to the state's tries and misses and go to the recording, which end() closes separately.
DrillSequencer::DrillSequencer(AppState& state, DrillFace& face, const Clock& clock, RandomSource& random,
                               const NumberConverter& numbers, const Wording& wording, DrillRecorder& recorder,
                               const WallClock& wallClock)
    : m_state(state)
    , m_face(face)
    , m_clock(clock)
    , m_random(random)
    , m_numbers(numbers)
    , m_wording(wording)
    , m_recording(recorder, clock, wallClock)
{}

void DrillSequencer::start()
{
    // Facts already in the state win: the tables set for the child are looked at only when that
    // list is empty. When neither gives a list, the drill walks the whole range.
    m_practice = !m_state.PracticeFacts.empty() || startChosenTables();
    if (m_practice)
        startPractice();
    else
        startTables();
    m_state.QuestionNo = 1;
    m_vars.ClockStart = m_clock.now();
    // Comes last because the record needs m_practice and the kind of practice, both settled above.
    recordStart();
}

void DrillSequencer::recordStart()
{
    const DrillStart start{m_state.CurrentPlayer.id,
                           0,
                           m_state.Operation,
                           m_state.TopNumber,
                           m_state.OrderMode == Tokens::InOrder,
                           m_practice ? m_state.PracticeKind : DrillKind::Tables};
    m_recording.began(start);
}

void DrillSequencer::end(Span time, int extraTries)
{
    // m_finished tells a drill answered to its end from one left early.
    m_recording.ended(m_finished, time, extraTries);
}

void DrillSequencer::startTables()
{
    m_state.PoolSize = m_state.TopNumber;
    FillPool(m_state.PoolSize);

    const std::string& operation = m_state.Operation;
    if (drawsAnswers()) {
        m_face.setText(Item::Sign, std::string(findOperation(operation)->sign));
        DrawNext();
        // The tables start at 2, as in the other drills. The number must be set after the draw and
        // before setRandomQuestion(), which combines the two into the first operand.
        m_vars.SecondNumber = 2;
        setRandomQuestion();
    } else if (operation == Tokens::Add) {
        m_face.setText(Item::Sign, std::string(findOperation(operation)->sign));
    }
    if (m_state.OrderMode == Tokens::RandomSmall)
        DrawNext();
}

bool DrillSequencer::startChosenTables()
{
    // A drill of the tables set for the child is the list of their questions, asked as a round
    // is, and kept as a drill of the tables.
    const TableSet& tables = tablesFor(m_state.CurrentPlayer, m_state.Operation);
    if (tables.empty())
        return false;
    const std::vector<Miss> questions =
        chosenTablesDrill(m_state.Operation, m_state.TopNumber, m_state.OrderMode == Tokens::InOrder, tables, m_random);
    if (questions.empty()) // the setup screen lets no such drill start; should one, it asks the whole range
        return false;
    m_state.PracticeFacts.clear();
    for (const Miss& question : questions)
        m_state.PracticeFacts.add(question.a, question.sign, question.b, question.answer);
    // This kind makes drawPracticeFact() keep the list's order, keeps review() false and has the
    // drill recorded as one of the tables.
    m_state.PracticeKind = DrillKind::Tables;
    return true;
}

void DrillSequencer::startPractice()
{
    // The pool draws positions in the list of facts, so each fact comes once, in random order.
    m_state.PoolSize = static_cast<std::int16_t>(m_state.PracticeFacts.size());
    FillPool(m_state.PoolSize);
    drawPracticeFact();
}

void DrillSequencer::answer()
{
    if (m_finished)
        return;
    if (m_practice) {
        CheckPracticeAnswer();
        return;
    }
    // The four tests are independent; the setup screens make exactly one of them hold.
    if (m_state.OrderMode == Tokens::InOrder)
        CheckInOrderAnswer();
    if (m_state.OrderMode == Tokens::RandomSmall)
        CheckRandomAnswer();
    if (m_state.Operation == Tokens::Divide)
        CheckSubtractDivideAnswer();
    if (m_state.Operation == Tokens::Subtract)
        CheckSubtractDivideAnswer();
}

void DrillSequencer::helpPressed()
{
    m_recording.helpOpened();
}

bool DrillSequencer::review() const
{
    return m_practice && m_state.PracticeKind == DrillKind::Review;
}

std::size_t DrillSequencer::factsLeft() const
{
    if (!m_practice || m_finished)
        return 0;
    // QuestionNo counts the question showing, so with 5 facts and question 2 on the face, 4 are
    // left.
    return static_cast<std::size_t>(m_state.PoolSize - m_state.QuestionNo + 1);
}

std::string DrillSequencer::TimeDiffernce(Moment now) const
{
    return clockText(now - m_vars.ClockStart);
}

void DrillSequencer::CheckInOrderAnswer()
{
    // The operation is tested before takeAnswer(), which can warn, count a try and record a miss,
    // so a check that does not apply has no effect.
    if (!operationIsOneOf(Tokens::Add, Tokens::Multiply) || !takeAnswer())
        return;
    const std::int16_t b = value(Item::ValueB);
    // The second number runs up to the top, then the first steps on: with a top of 10, 3 and 10 is
    // followed by 4 and 1. After 10 and 10 the first becomes 11, which ends the drill.
    if (m_state.TopNumber > b) {
        setValue(Item::ValueB, b + 1);
    } else {
        setValue(Item::ValueB, 1);
        setValue(Item::ValueA, value(Item::ValueA) + 1);
    }
    clearAnswer();
    finishIfPast(value(Item::ValueA));
}

void DrillSequencer::CheckRandomAnswer()
{
    if (!operationIsOneOf(Tokens::Add, Tokens::Multiply) || !takeAnswer())
        return;
    // The round's last question has been answered, so the first number moves to the next table and
    // the pool is filled afresh. QuestionNo restarts at 1, not 0, because DrawNext() has already
    // put up the new round's first question.
    if (m_state.QuestionNo == m_state.PoolSize) {
        setValue(Item::ValueA, value(Item::ValueA) + 1);
        m_state.PoolSize = m_state.TopNumber;
        FillPool(m_state.PoolSize);
        DrawNext();
        m_state.QuestionNo = 1;
    } else {
        DrawNext();
        ++m_state.QuestionNo;
    }
    clearAnswer();
    finishIfPast(value(Item::ValueA));
}

void DrillSequencer::CheckSubtractDivideAnswer()
{
    if (!operationIsOneOf(Tokens::Subtract, Tokens::Divide) || !takeAnswer())
        return;
    if (m_state.QuestionNo == m_state.PoolSize) {
        // Here the table lives in SecondNumber, not on the face's first operand. With a top of 10
        // it goes from 2 to 10 in rounds of 10 questions, 90 in all, and reaching 11 ends the
        // drill.
        ++m_vars.SecondNumber;
        m_state.PoolSize = m_state.TopNumber;
        FillPool(m_state.PoolSize);
        DrawNext();
        setRandomQuestion();
        m_state.QuestionNo = 1;
    } else {
        DrawNext();
        setRandomQuestion();
        ++m_state.QuestionNo;
    }
    clearAnswer();
    finishIfPast(m_vars.SecondNumber);
}

void DrillSequencer::CheckPracticeAnswer()
{
    if (!m_practice || !takeAnswer())
        return;
    // Settled before QuestionNo moves. On the last question every position has been drawn, so
    // another draw would ask an empty pool; the last fact stays on the face while the drill
    // finishes.
    const bool last = m_state.QuestionNo == m_state.PoolSize;
    if (!last) {
        drawPracticeFact();
        ++m_state.QuestionNo;
    }
    clearAnswer();
    if (last)
        finishDrill();
}

// This member hides the free function of the same name, so the call needs its :: to reach it.
void DrillSequencer::FillPool(std::int16_t n)
{
    ::FillPool(m_state, n);
}

void DrillSequencer::DrawNext()
{
    // The sequencer refills the pool before it runs dry; an empty pool has nothing to give.
    if (m_state.Pool.upperBound() < 1)
        return;
    const std::int16_t drawn = m_state.Pool.at(PickIndex(m_state, m_random));
    // For subtraction and division the drawn number is the answer, so it is held back from the
    // face; the caller must follow with setRandomQuestion() to show the question. Otherwise it is
    // the second operand and is shown at once.
    if (drawsAnswers())
        m_vars.DrawnNumber = drawn;
    else
        setValue(Item::ValueB, drawn);
    RemoveFromPool(m_state, drawn);
}

void DrillSequencer::drawPracticeFact()
{
    // A review and a drill of chosen tables come in their order; a practice round is drawn here.
    const bool inListOrder = m_state.PracticeKind != DrillKind::Practice;
    // Taking index 1 each time follows the list only as long as the pool is filled in rising order
    // and closes up when a number is removed.
    const std::int16_t drawn = m_state.Pool.at(inListOrder ? std::int16_t{1} : PickIndex(m_state, m_random));
    RemoveFromPool(m_state, drawn);
    // Pool numbers count from 1 and the list from 0, so a drawn 1 is the fact at place 0.
    m_practiceFact = static_cast<std::size_t>(drawn - 1);
    const Miss& fact = practiceFact();
    setValue(Item::ValueA, fact.a);
    m_face.setText(Item::Sign, fact.sign);
    setValue(Item::ValueB, fact.b);
}

const Miss& DrillSequencer::practiceFact() const
{
    return m_state.PracticeFacts.at(m_practiceFact);
}

bool DrillSequencer::drawsAnswers() const
{
    const Operation* operation = findOperation(m_state.Operation);
    return operation && operation->drawsAnswers;
}

bool DrillSequencer::operationIsOneOf(std::string_view first, std::string_view second) const
{
    return m_state.Operation == first || m_state.Operation == second;
}

// Judging and recording read the operands from the face, so callers must put up the next question
// only after this returns true. An empty or unreadable answer brings a warning but counts neither
// as a try nor as a miss.
bool DrillSequencer::takeAnswer()
{
    switch (judge()) {
    case Outcome::Correct:
        m_recording.rightAnswer(questionShowing());
        return true;
    case Outcome::Empty:
        m_face.showWarning(m_wording.text(Words::NeedANumber));
        clearAnswer();
        return false;
    case Outcome::NotANumber:
        m_face.showWarning(m_wording.text(Words::NeedANumber));
        m_face.selectWholeAnswer();
        return false;
    case Outcome::Wrong:
        m_recording.wrongAnswer(questionShowing());
        countExtraTry();
        rememberMiss();
        m_face.showWarning(m_wording.text(Words::TryAgain));
        m_face.selectWholeAnswer();
        return false;
    }
    return false;
}

Outcome DrillSequencer::judge() const
{
    const std::string answer = m_face.text(Item::Answer);
    if (answer.empty())
        return Outcome::Empty;
    const std::optional<double> number = m_numbers.toNumber(answer);
    if (!number)
        return Outcome::NotANumber;
    return *number == expectedAnswer() ? Outcome::Correct : Outcome::Wrong;
}

double DrillSequencer::expectedAnswer() const
{
    // A fact to practise keeps the answer it was missed with: the facts of a round may come from
    // another operation than the one chosen last, or from none.
    if (m_practice)
        return practiceFact().answer;
    return findOperation(m_state.Operation)->apply(value(Item::ValueA), value(Item::ValueB));
}

void DrillSequencer::countExtraTry()
{
    // Saturates rather than wrapping to a negative count for a child who never gives up.
    if (m_state.ExtraTries < std::numeric_limits<std::int16_t>::max())
        ++m_state.ExtraTries;
}

void DrillSequencer::rememberMiss()
{
    if (m_practice) {
        const Miss& fact = practiceFact();
        m_state.Misses.add(fact.a, fact.sign, fact.b, fact.answer);
        return;
    }
    // The operands are whole numbers and every dividend a multiple of its divisor, so the
    // answer is a whole number too.
    m_state.Misses.add(value(Item::ValueA), m_face.text(Item::Sign), value(Item::ValueB),
                       static_cast<int>(expectedAnswer()));
}

Fact DrillSequencer::questionShowing() const
{
    return {value(Item::ValueA), m_face.text(Item::Sign), value(Item::ValueB), static_cast<int>(expectedAnswer())};
}

void DrillSequencer::setRandomQuestion()
{
    const std::int16_t second = m_vars.SecondNumber;
    const std::int16_t drawn = m_vars.DrawnNumber;
    // Builds the first operand backwards from the answer, so a division comes out even: with 7
    // staying and 3 drawn, the question is 21 divided by 7, or 10 minus 7, and the answer is 3
    // both times.
    m_vars.FirstNumber =
        static_cast<std::int16_t>(m_state.Operation == Tokens::Divide ? second * drawn : second + drawn);
    setValue(Item::ValueA, m_vars.FirstNumber);
    setValue(Item::ValueB, m_vars.SecondNumber);
}

void DrillSequencer::clearAnswer()
{
    m_face.setText(Item::Answer, std::string());
}

void DrillSequencer::finishIfPast(std::int16_t number)
{
    // The number is one past the top only once the last table is done; the callers have by then
    // already moved the face on to that unasked table.
    if (number == m_state.TopNumber + 1)
        finishDrill();
}

void DrillSequencer::finishDrill()
{
    // Set before the face is told, so that answer() and factsLeft() already treat the drill as
    // over while the results come up.
    m_finished = true;
    m_face.finish();
}

std::int16_t DrillSequencer::value(Item item) const
{
    return valueOf(m_face.text(item));
}

void DrillSequencer::setValue(Item item, int value)
{
    m_face.setText(item, integerText(value));
}
