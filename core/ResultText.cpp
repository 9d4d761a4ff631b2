#include "core/ResultText.h"

#include "core/ClockText.h"
#include "core/Module1.h"

namespace {

std::string counted(long long count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string resultText(Span elapsed, std::int16_t extraTries)
{
    const MinutesAndSeconds split = splitSpan(elapsed);
    return "It took you " + counted(split.minutes, "minute", "minutes") + " and " +
           counted(split.seconds, "second", "seconds") + "\r\n" + "and " +
           std::to_string(extraTries) + " extra " + (extraTries == 1 ? "try" : "tries") + "\r\n" +
           "to complete your Numbrio.";
}

void ComposeResultText(AppState& state, Moment now)
{
    state.ElapsedTime = now - state.StartTime;
    state.ResultText = resultText(state.ElapsedTime, state.ExtraTries);
}
