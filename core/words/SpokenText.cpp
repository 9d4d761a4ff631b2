// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/SpokenText.h"

#include "core/drill/ClockText.h"
#include "core/drill/MissedFacts.h"
#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"
#include "core/drill/ResultText.h"

// Builds the sentences read aloud from the smallest up: a question goes into a miss, and misses
// are chained into a list. All words come from the given Wording, so a translation can order the
// pieces its own way. A sign without an operation is read as it is written.
std::string spokenQuestion(std::string_view a, std::string_view sign, std::string_view b, const Wording& wording)
{
    const Operation* operation = findOperationBySign(sign);
    if (!operation)
        return std::string(a) + " " + std::string(sign) + " " + std::string(b);
    return fill(wording.text(operation->spokenQuestion), {a, b});
}

// Minutes and seconds are counted apart, so each gets its own singular or plural before the two
// are joined.
std::string spokenClock(Span span, const Wording& wording)
{
    const MinutesAndSeconds split = splitSpan(span);
    return fill(wording.text(Words::SpokenClock),
                {wording.counted(Words::Minutes, split.minutes), wording.counted(Words::Seconds, split.seconds)});
}

std::string spokenMiss(const Miss& miss, const Wording& wording)
{
    return fill(
        wording.text(Words::SpokenMiss),
        {spokenQuestion(integerText(miss.a), miss.sign, integerText(miss.b), wording), integerText(miss.answer)});
}

std::string spokenMissList(const MissedFacts& misses, std::size_t lines, const Wording& wording)
{
    const MissListing listing = listMisses(misses.size(), lines);
    std::string text;
    // Each turn wraps the text so far as %1 and the next miss as %2.
    for (std::size_t i = 0; i < listing.shown; ++i) {
        const std::string next = spokenMiss(misses.at(i), wording);
        text = i == 0 ? next : fill(wording.text(Words::SpokenMissList), {text, next});
    }
    if (listing.more > 0) {
        const std::string more = moreMissesText(listing.more, wording);
        // When no miss is shown there is nothing to join to, so the count stands alone.
        text = listing.shown == 0 ? more : fill(wording.text(Words::SpokenMissListEnd), {text, more});
    }
    return text;
}
