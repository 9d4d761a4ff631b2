// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

struct AppState;

// A random round asks each number of its range once: the pool holds the numbers not yet drawn.

// Pool becomes 1, 2, ..., n at indices 1 to n.
void FillPool(AppState& state, std::int16_t n);

// Takes a drawn number out: Pool becomes 0 at index 0 followed by the numbers left, in their
// former order, so its upper bound is the count still to draw. PoolScratch and ScratchCount
// hold the work of the rebuild.
void RemoveFromPool(AppState& state, std::int16_t drawn);
