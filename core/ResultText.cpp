#include "core/ResultText.h"

#include "core/ClockText.h"
#include "core/MissedFacts.h"
#include "core/Module1.h"
#include "core/NumberText.h"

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

std::string missText(const Miss& miss)
{
    return integerText(miss.a) + " " + miss.sign + " " + integerText(miss.b) + " = " + integerText(miss.answer);
}

std::string moreMissesText(std::size_t count)
{
    return "and " + std::to_string(count) + " more";
}

std::string missListText(const MissedFacts& misses, std::size_t lines)
{
    const MissListing listing = listMisses(misses.size(), lines);
    std::string text;
    for (std::size_t i = 0; i < listing.shown; ++i)
        text += (i > 0 ? "\r\n" : "") + missText(misses.at(i));
    if (listing.more > 0)
        text += (listing.shown > 0 ? "\r\n" : "") + moreMissesText(listing.more);
    return text;
}
