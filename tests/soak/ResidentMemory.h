// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The process's resident set size in bytes, as the kernel counts it now; 0 when it cannot be read.
std::int64_t residentBytes();
