// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A whole number from low to high, both included, each equally likely.
    virtual int pickBetween(int low, int high) = 0;
};
