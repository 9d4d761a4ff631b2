#include "core/ResultText.h"

#include "core/ClockText.h"
#include "core/Module1.h"

std::string resultText(Span elapsed, std::int16_t extraTries)
{
    return "It took you " + spelledSpan(elapsed, " and ") + "\r\n" + "and " +
           counted(extraTries, "extra try", "extra tries") + "\r\n" + "to complete your Numbrio.";
}

void ComposeResultText(AppState& state, Moment now)
{
    state.ElapsedTime = now - state.StartTime;
    state.ResultText = resultText(state.ElapsedTime, state.ExtraTries);
}
