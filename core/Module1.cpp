// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Module1.h"

#include "core/RandomSource.h"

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
    state.Misses.clear();
    state.ExtraTries = 0;
    state.StartTime = now;
}

std::int16_t PickIndex(const AppState& state, RandomSource& random)
{
    assert(state.Pool.upperBound() >= 1);
    return static_cast<std::int16_t>(random.pickBetween(1, state.Pool.upperBound()));
}
