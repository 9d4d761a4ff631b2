/*
 * Composes the message about a finished drill from its time and extra tries. ComposeResultText
 * measures the time, stores it in the shared state and has resultText fill the pattern; StartTime
 * and ExtraTries must be set by then.
 */
#include "core/ResultText.h"

#include "core/ClockText.h"
#include "core/Module1.h"

namespace {

// The message's lines break the Windows way, as they always have.
std::string withWindowsLineBreaks(const std::string& text)
{
    // Expects bare line feeds: a text that already had carriage returns would get a second one.
    std::string broken;
    for (const char c : text) {
        if (c == '\n')
            broken += '\r';
        broken += c;
    }
    return broken;
}

} // namespace

std::string resultText(Span elapsed, std::int16_t extraTries, const Wording& wording)
{
    const MinutesAndSeconds split = splitSpan(elapsed);
    // Converted after filling, so line breaks inside the pieces are covered too.
    return withWindowsLineBreaks(
        fill(wording.text(Words::ResultText),
             {wording.counted(Words::Minutes, split.minutes), wording.counted(Words::Seconds, split.seconds),
              wording.counted(Words::ExtraTries, extraTries)}));
}

void ComposeResultText(AppState& state, Moment now, const Wording& wording)
{
    state.ElapsedTime = now - state.StartTime;
    state.ResultText = resultText(state.ElapsedTime, state.ExtraTries, wording);
}
