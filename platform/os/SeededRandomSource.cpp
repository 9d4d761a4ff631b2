// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/os/SeededRandomSource.h"

// Seeds the engine once; each draw then moves it on.
SeededRandomSource::SeededRandomSource()
    : m_engine(std::random_device{}())
{}

// Both ends can be drawn; `low` must not exceed `high`.
int SeededRandomSource::pickBetween(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}
