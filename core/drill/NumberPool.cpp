// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/NumberPool.h"

#include "core/drill/Module1.h"

// Fills and rebuilds the pool of undrawn numbers, whose upper bound tells PickIndex how many
// positions it may draw from.
void FillPool(AppState& state, std::int16_t n)
{
    state.Pool.resize(1, n);
    for (std::int16_t i = 1; i <= n; ++i)
        state.Pool.set(i, i);
}

void RemoveFromPool(AppState& state, std::int16_t drawn)
{
    state.PoolScratch.resize(0, 0);
    // Names the next free index, so from 1, 2, 3 with 2 drawn, 3 lands at index 2.
    state.ScratchCount = 1;
    for (std::int16_t i = 1; i <= state.Pool.upperBound(); ++i) {
        const std::int16_t number = state.Pool.at(i);
        if (number == drawn)
            continue;
        state.PoolScratch.resizeKeeping(state.ScratchCount);
        state.PoolScratch.set(state.ScratchCount, number);
        ++state.ScratchCount;
    }
    state.Pool = state.PoolScratch;
}
