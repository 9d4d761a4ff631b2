// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The date and time of day, for dating the record: milliseconds since 1970, UTC. Spans are
// measured on Clock, which the wall clock's jumps do not disturb.
class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual std::int64_t nowUtcMs() const = 0;
};

// A wall clock that always reads 1970: for drills whose answers are kept nowhere.
const WallClock& stoppedWallClock();
