// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalTimeZone.h"

#include <QDateTime>

// Qt gives the offset at that instant in seconds: 3600 becomes 3600000.
std::int64_t LocalTimeZone::offsetMs(std::int64_t utcMs) const
{
    return std::int64_t{QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()} * 1000;
}
