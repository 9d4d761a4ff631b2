// SPDX-License-Identifier: GPL-3.0-or-later
// Drills the sequencer with whatever the fuzzer types: right answers in the locale's own
// writing, wrong numbers, empty boxes and arbitrary bytes, read by the locale-aware converter
// the program uses. After every answer the referee checks what the answer may and may not have
// changed; every drill is played to its end.

#include "DrillReferee.h"
#include "InputRandom.h"
#include "Violation.h"

#include "fakes/CoreFakes.h"

#include "core/drill/DrillSequencer.h"
#include "core/drill/Module1.h"
#include "core/drill/OperationTable.h"
#include "platform/LocaleNumberConverter.h"

#include <QLocale>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

struct DrillCase
{
    std::string_view operation;
    std::string_view order; // the setup screens leave none for subtraction and division
};

constexpr std::array drillKinds{
    DrillCase{Tokens::Add, Tokens::InOrder},
    DrillCase{Tokens::Add, Tokens::RandomSmall},
    DrillCase{Tokens::Multiply, Tokens::InOrder},
    DrillCase{Tokens::Multiply, Tokens::RandomSmall},
    DrillCase{Tokens::Subtract, {}},
    DrillCase{Tokens::Divide, {}},
};

constexpr std::array<std::int16_t, 4> topNumbers{5, 10, 12, 20};

struct AnswerLocale
{
    explicit AnswerLocale(const char* name)
        : locale(QString::fromLatin1(name))
        , numbers(locale)
    {}
    QLocale locale;
    LocaleNumberConverter numbers;
};

// Decimal commas, blanks and apostrophes between groups, other digits, a minus sign that is
// not a hyphen.
const std::vector<AnswerLocale>& answerLocales()
{
    static const std::vector<AnswerLocale> locales = [] {
        std::vector<AnswerLocale> made;
        for (const char* name : {"en_US", "de_DE", "fr_FR", "de_CH", "sv_SE", "ar_EG", "fa_IR", "hi_IN", "C"})
            made.emplace_back(name);
        return made;
    }();
    return locales;
}

enum class Move { Right, RightDressed, WrongNumber, Typed, Blank, ForeignCheck, Last = ForeignCheck };

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The right answer as a child of that locale may type it.
std::string rightText(FuzzedDataProvider& input, const QLocale& locale, double right, bool dressed)
{
    const QString plain = locale.toString(static_cast<int>(right));
    if (!dressed)
        return utf8(plain);
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return "  " + utf8(plain) + " ";
    case 1:
        return utf8(locale.toString(right, 'f', input.ConsumeIntegralInRange(1, 3)));
    default:
        return utf8(locale.positiveSign() + plain);
    }
}

// Misses by a whole number or a quarter, both written exactly.
std::string wrongText(FuzzedDataProvider& input, const QLocale& locale, double right, double& wrong)
{
    const int quarters = input.ConsumeIntegralInRange(-2000, 2000);
    wrong = right + (quarters == 0 ? 1 : quarters) / 4.0;
    return utf8(locale.toString(wrong, 'f', 2));
}

Outcome judged(const std::string& typed, const NumberConverter& numbers, double right)
{
    if (typed.empty())
        return Outcome::Empty;
    const std::optional<double> number = numbers.toNumber(typed);
    if (!number)
        return Outcome::NotANumber;
    require(std::isfinite(*number), "the converter read a number that is not finite");
    return *number == right ? Outcome::Correct : Outcome::Wrong;
}

// The checking procedures that belong to the other operations must leave this drill alone.
void callForeignCheck(DrillSequencer& drill, const AppState& state, bool second)
{
    if (findOperation(state.Operation)->offersOrder())
        drill.CheckSubtractDivideAnswer();
    else if (second)
        drill.CheckRandomAnswer();
    else
        drill.CheckInOrderAnswer();
}

class DrillGame
{
public:
    explicit DrillGame(FuzzedDataProvider& input)
        : m_input(input)
        , m_locale(answerLocales()[input.ConsumeIntegralInRange<std::size_t>(0, answerLocales().size() - 1)])
        , m_state(startingState(input))
        , m_random(input)
        , m_drill(m_state, m_face, m_clock, m_random, m_locale.numbers)
        , m_referee(m_state, m_face, m_drill, m_random)
    {}

    void play()
    {
        m_drill.start();
        m_referee.checkStart();
        // Every move but a right answer takes at least a byte of the input, and once the input
        // is used up every move is a right answer, so the drill always reaches its end.
        while (!m_drill.finished())
            move(static_cast<Move>(m_input.ConsumeIntegralInRange(0, static_cast<int>(Move::Last))));
        require(m_referee.rightAnswers() == (m_state.TopNumber - 1) * m_state.TopNumber,
                "the drill ended after the wrong number of right answers");

        // Over is over: a finished drill takes no more answers.
        const DrillSnapshot before = m_referee.snapshot();
        m_face.texts[DrillFace::Item::Answer] = "1";
        m_drill.answer();
        m_face.texts[DrillFace::Item::Answer] = before.answer;
        m_referee.checkUntouched(before);
    }

private:
    // The state as a setup screen leaves it.
    static AppState startingState(FuzzedDataProvider& input)
    {
        const DrillCase kind = input.PickValueInArray(drillKinds);
        AppState state;
        state.Operation = kind.operation;
        state.OrderMode = kind.order;
        state.TopNumber = input.PickValueInArray(topNumbers);
        // Close to the count's limit, so a few wrong answers reach it.
        if (input.ConsumeBool())
            state.ExtraTries = std::numeric_limits<std::int16_t>::max() - 3;
        return state;
    }

    void move(Move move)
    {
        const double right = m_referee.rightAnswer();
        const QLocale& locale = m_locale.locale;
        if (move == Move::ForeignCheck) {
            double wrong = 0;
            m_face.texts[DrillFace::Item::Answer] = wrongText(m_input, locale, right, wrong);
            const DrillSnapshot before = m_referee.snapshot();
            callForeignCheck(m_drill, m_state, m_input.ConsumeBool());
            m_referee.checkUntouched(before);
            return;
        }

        std::string typed;
        switch (move) {
        case Move::Right:
        case Move::RightDressed:
            typed = rightText(m_input, locale, right, move == Move::RightDressed);
            require(m_locale.numbers.toNumber(typed) == right, "the locale's own writing of an answer was misread");
            break;
        case Move::WrongNumber: {
            double wrong = 0;
            typed = wrongText(m_input, locale, right, wrong);
            require(m_locale.numbers.toNumber(typed) == wrong, "the locale's own writing of a number was misread");
            break;
        }
        case Move::Typed:
            typed = m_input.ConsumeRandomLengthString(48);
            break;
        case Move::Blank:
        case Move::ForeignCheck:
            break;
        }
        const Outcome outcome = judged(typed, m_locale.numbers, right);
        m_face.texts[DrillFace::Item::Answer] = typed;
        const DrillSnapshot before = m_referee.snapshot();
        m_drill.answer();
        m_referee.checkJudged(outcome, before);
    }

    FuzzedDataProvider& m_input;
    const AnswerLocale& m_locale;
    AppState m_state;
    FakeDrillFace m_face;
    FakeClock m_clock;
    InputRandom m_random;
    DrillSequencer m_drill;
    DrillReferee m_referee;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    DrillGame(input).play();
    return 0;
}
