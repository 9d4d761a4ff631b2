// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

// A broken promise of the drill: says which and stops, so the fuzzer keeps the input that
// broke it.
[[noreturn]] inline void violation(const char* what)
{
    std::fprintf(stderr, "drill invariant broken: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char* what)
{
    if (!holds)
        violation(what);
}
