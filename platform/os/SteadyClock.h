// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

class SteadyClock final : public Clock
{
public:
    Moment now() const override;
};
