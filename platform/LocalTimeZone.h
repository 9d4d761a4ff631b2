// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/CalendarTime.h"

// The desktop's time zone as the system keeps it, daylight saving included.
class LocalTimeZone final : public TimeZone
{
public:
    std::int64_t offsetMs(std::int64_t utcMs) const override;
};
