// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"
#include "core/words/Wording.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct AppState;
struct Miss;
class MissedFacts;

// The three lines the results screen shows, joined by line feeds.
std::string resultText(Span elapsed, std::int16_t extraTries, const Wording& wording = englishWording());

// Measures the drill from the press of Start to `now` and composes its result text.
void ComposeResultText(AppState& state, Moment now, const Wording& wording = englishWording());

// A missed fact with its answer, as the program writes it: "7 X 8 = 56", "12 / 3 = 4".
std::string missText(const Miss& miss);

// The last line of a list too long to show whole: "and 3 more".
std::string moreMissesText(std::size_t count, const Wording& wording = englishWording());

// The missed facts, one a line, at most `lines` lines joined by line feeds:
// every fact where they fit, else the first ones and "and 3 more".
std::string missListText(const MissedFacts& misses, std::size_t lines, const Wording& wording = englishWording());
