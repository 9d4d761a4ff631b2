#pragma once

#include "core/Clock.h"
#include "core/Wording.h"

#include <cstdint>
#include <string>

struct AppState;

// The three lines the results screen shows, joined by carriage return and line feed.
std::string resultText(Span elapsed, std::int16_t extraTries, const Wording& wording = englishWording());

// Measures the drill from the press of Start to `now` and composes its result text.
void ComposeResultText(AppState& state, Moment now, const Wording& wording = englishWording());
