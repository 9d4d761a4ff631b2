// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputRandom.h"

#include "Violation.h"

int InputRandom::pickBetween(int low, int high)
{
    // The only caller picks a position in the pool, which starts at 1: a range that ends below
    // it is a draw from an empty pool.
    require(low == 1, "a pool position was asked for below 1");
    require(high >= low, "a number was drawn from an empty pool");
    ++m_draws;
    m_lastHigh = high;
    return m_input.ConsumeIntegralInRange(low, high);
}
