// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/RandomSource.h"

#include <random>

// One engine, seeded once from the system's entropy source: draws made in quick succession
// are as independent as draws made far apart.
class SeededRandomSource final : public RandomSource
{
public:
    SeededRandomSource();
    int pickBetween(int low, int high) override;

private:
    std::mt19937 m_engine;
};
