// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"

// A clock for measuring elapsed time: its moments never go backwards.
class SteadyClock final : public Clock
{
public:
    Moment now() const override;
};
