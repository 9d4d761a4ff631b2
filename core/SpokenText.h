#pragma once

#include "core/Clock.h"
#include "core/Wording.h"

#include <string>
#include <string_view>

// What a screen reader says for the drill screen's texts.

// "7 times 8", "12 divided by 3", "5 plus 1", "9 minus 2".
std::string spokenQuestion(std::string_view a, std::string_view sign, std::string_view b,
                           const Wording& wording = englishWording());

// "1 minute 15 seconds", "0 minutes 5 seconds".
std::string spokenClock(Span span, const Wording& wording = englishWording());
