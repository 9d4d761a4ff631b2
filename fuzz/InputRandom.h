// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/RandomSource.h"

#include <fuzzer/FuzzedDataProvider.h>

// Random numbers taken from the fuzzer's input, so that an input replays exactly; once the
// input is used up every pick is the lowest. Remembers the ranges asked for, so the referee can
// see what the pool looked like at each draw.
class InputRandom final : public RandomSource
{
public:
    explicit InputRandom(FuzzedDataProvider& input)
        : m_input(input)
    {}

    int pickBetween(int low, int high) override;

    int draws() const { return m_draws; }
    int lastHigh() const { return m_lastHigh; }

private:
    FuzzedDataProvider& m_input;
    int m_draws = 0;
    int m_lastHigh = 0;
};
