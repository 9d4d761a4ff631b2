// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drill/Clock.h"
#include "core/words/Wording.h"

#include <cstddef>
#include <string>
#include <string_view>

struct Miss;
class MissedFacts;

// What a screen reader says for the drill and results screens' texts.

// "7 times 8", "12 divided by 3", "5 plus 1", "9 minus 2".
std::string spokenQuestion(std::string_view a, std::string_view sign, std::string_view b,
                           const Wording& wording = englishWording());

// "1 minute 15 seconds", "0 minutes 5 seconds".
std::string spokenClock(Span span, const Wording& wording = englishWording());

// "7 times 8 is 56", "12 divided by 3 is 4".
std::string spokenMiss(const Miss& miss, const Wording& wording = englishWording());

// The same facts as the results screen lists them (see missListText), read as one sentence:
// "7 times 8 is 56, 9 minus 4 is 5, and 3 more".
std::string spokenMissList(const MissedFacts& misses, std::size_t lines, const Wording& wording = englishWording());
