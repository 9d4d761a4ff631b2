#include "core/Module1.h"

#include "core/RandomSource.h"

#include <cassert>

void clearChoices(AppState& state)
{
    state.Operation.clear();
    state.OrderMode.clear();
    state.BackFlag.clear();
}

void beginSetup(AppState& state)
{
    state.ExtraTries = 0;
}

std::int16_t PickIndex(const AppState& state, RandomSource& random)
{
    assert(state.Pool.upperBound() >= 1);
    return static_cast<std::int16_t>(random.pickBetween(1, state.Pool.upperBound()));
}
