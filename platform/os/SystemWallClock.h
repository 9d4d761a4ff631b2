// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/WallClock.h"

// Tells the calendar time, which can jump when the system clock is set.
class SystemWallClock final : public WallClock
{
public:
    std::int64_t nowUtcMs() const override;
};
