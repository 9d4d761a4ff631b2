// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/Module1.h"

#include "core/drill/OperationTable.h"
#include "core/drill/RandomSource.h"

#include <algorithm>
#include <cassert>
#include <utility>

void clearChoices(AppState& state)
{
    state.Operation.clear();
    state.OrderMode.clear();
    state.BackFlag.clear();
    // The child has left the results behind; the next drill starts with nothing missed and
    // asks the tables again.
    state.Misses.clear();
    state.PracticeFacts.clear();
    state.PracticeKind = DrillKind::Practice;
}

void beginSetup(AppState& state)
{
    state.ExtraTries = 0;
}

void beginPractice(AppState& state, Moment now)
{
    // Offered only after a drill that missed something: with nothing to practise, the drill
    // screen would ask the tables.
    assert(!state.Misses.empty());
    state.PracticeFacts = std::move(state.Misses);
    state.PracticeKind = DrillKind::Practice;
    state.Misses.clear();
    state.ExtraTries = 0;
    state.StartTime = now;
}

void beginReview(AppState& state, const ReviewRound& round, Moment now)
{
    assert(!round.facts.empty());
    state.PracticeFacts.clear();
    // The record keeps the review under the operation most of its facts are of, with the
    // largest number it asked as its range.
    int top = 0;
    for (const Fact& fact : round.facts) {
        state.PracticeFacts.add(fact.a, fact.sign, fact.b, fact.answer);
        const Operation* operation = findOperationBySign(fact.sign);
        const bool drawsAnswers = operation && operation->drawsAnswers;
        top = std::max({top, fact.b, drawsAnswers ? fact.answer : fact.a});
    }
    state.PracticeKind = DrillKind::Review;
    state.Operation = round.operation;
    state.OrderMode = Tokens::RandomSmall;
    state.TopNumber = static_cast<std::int16_t>(top);
    state.Misses.clear();
    state.ExtraTries = 0;
    state.StartTime = now;
}

std::int16_t PickIndex(const AppState& state, RandomSource& random)
{
    assert(state.Pool.upperBound() >= 1);
    return static_cast<std::int16_t>(random.pickBetween(1, state.Pool.upperBound()));
}
