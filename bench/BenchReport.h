// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

class PaintProbe;

// What the benchmark programs tell the runner, one line each on standard output:
//   toolkit-ready-ns <monotonic clock as the application object is made>
//   first-paint-ns <monotonic clock at the first frame of the first window>
//   answer-latency-us <one figure per answer>
namespace BenchReport {

std::int64_t monotonicNanoseconds();
void line(const char* name, const char* values);

// Run after the first frame instead of quitting, when the command line asks for answers
// (--answers=N) and a program has set one.
using AfterFirstPaint = std::function<void(PaintProbe& probe, int answers)>;
void setAfterFirstPaint(AfterFirstPaint run);

} // namespace BenchReport
