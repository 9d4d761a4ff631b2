// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

class PaintProbe;

// What the benchmark programs tell the runner, one line each on standard output:
//   toolkit-ready-ns <monotonic clock as the application object is made>
//   first-paint-ns <monotonic clock at the first frame of the first window>
//   answer-latency-us <one figure per answer>
//   progress-open-us <one figure per opening of the Progress window>
namespace BenchReport {

std::int64_t monotonicNanoseconds();
void line(const char* name, const char* values);

// Run after the first frame instead of quitting, when the environment asks for rounds
// (NUMBRIO_BENCH_ROUNDS=N: answers, or openings of a window) and a program has set one.
using AfterFirstPaint = std::function<void(PaintProbe& probe, int rounds)>;
void setAfterFirstPaint(AfterFirstPaint run);

} // namespace BenchReport
