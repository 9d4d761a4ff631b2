#include "core/SpokenText.h"

#include "core/ClockText.h"
#include "core/MissedFacts.h"
#include "core/NumberText.h"
#include "core/OperationTable.h"
#include "core/ResultText.h"

std::string spokenQuestion(std::string_view a, std::string_view sign, std::string_view b)
{
    const Operation* operation = findOperationBySign(sign);
    const std::string_view words = operation ? operation->spokenSign : sign;
    return std::string(a) + " " + std::string(words) + " " + std::string(b);
}

std::string spokenClock(Span span)
{
    return spelledSpan(span, " ");
}

std::string spokenMiss(const Miss& miss)
{
    return spokenQuestion(integerText(miss.a), miss.sign, integerText(miss.b)) + " is " + integerText(miss.answer);
}

std::string spokenMissList(const MissedFacts& misses, std::size_t lines)
{
    const MissListing listing = listMisses(misses.size(), lines);
    std::string text;
    for (std::size_t i = 0; i < listing.shown; ++i)
        text += (i > 0 ? ", " : "") + spokenMiss(misses.at(i));
    if (listing.more > 0)
        text += (listing.shown > 0 ? ", " : "") + moreMissesText(listing.more);
    return text;
}
