/*
 * Builds the sentences a screen reader speaks for questions, the clock and missed facts. Questions
 * find their pattern through the sign in the operation table, and a missed fact reuses the
 * question's sentence and adds the answer.
 */
#include "core/SpokenText.h"

#include "core/ClockText.h"
#include "core/MissedFacts.h"
#include "core/NumberText.h"
#include "core/OperationTable.h"
#include "core/ResultText.h"

std::string spokenQuestion(std::string_view a, std::string_view sign, std::string_view b, const Wording& wording)
{
    const Operation* operation = findOperationBySign(sign);
    // An unknown sign is not an error: the three parts are returned as given, with blanks between
    // them.
    if (!operation)
        return std::string(a) + " " + std::string(sign) + " " + std::string(b);
    return fill(wording.text(operation->spokenQuestion), {a, b});
}

std::string spokenClock(Span span, const Wording& wording)
{
    const MinutesAndSeconds split = splitSpan(span);
    return fill(wording.text(Words::SpokenClock),
                {wording.counted(Words::Minutes, split.minutes), wording.counted(Words::Seconds, split.seconds)});
}

std::string spokenMiss(const Miss& miss)
{
    // No wording is handed on, so the question takes the English default, like the fixed " is ".
    return spokenQuestion(integerText(miss.a), miss.sign, integerText(miss.b)) + " is " + integerText(miss.answer);
}

std::string spokenMissList(const MissedFacts& misses, std::size_t lines)
{
    const MissListing listing = listMisses(misses.size(), lines);
    std::string text;
    for (std::size_t i = 0; i < listing.shown; ++i)
        text += (i > 0 ? ", " : "") + spokenMiss(misses.at(i));
    // The comma only joins this to misses listed before it; with none shown, the count of the rest
    // stands alone.
    if (listing.more > 0)
        text += (listing.shown > 0 ? ", " : "") + moreMissesText(listing.more);
    return text;
}
