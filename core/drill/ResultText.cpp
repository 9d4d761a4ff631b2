// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/ResultText.h"

#include "core/drill/ClockText.h"
#include "core/drill/MissedFacts.h"
#include "core/drill/Module1.h"
#include "core/drill/NumberText.h"

// Turns a drill's time, extra tries and missed facts into the words shown to the child.
// ComposeResultText measures the time and leaves it in the state together with the text built from
// it. The list of misses gets its split from listMisses, and its lines from missText and
// moreMissesText.
std::string resultText(Span elapsed, std::int16_t extraTries, const Wording& wording)
{
    const MinutesAndSeconds split = splitSpan(elapsed);
    return fill(wording.text(Words::ResultText),
                {wording.counted(Words::Minutes, split.minutes), wording.counted(Words::Seconds, split.seconds),
                 wording.counted(Words::ExtraTries, extraTries)});
}

void ComposeResultText(AppState& state, Moment now, const Wording& wording)
{
    state.ElapsedTime = now - state.StartTime;
    state.ResultText = resultText(state.ElapsedTime, state.ExtraTries, wording);
}

std::string missText(const Miss& miss)
{
    return integerText(miss.a) + " " + miss.sign + " " + integerText(miss.b) + " = " + integerText(miss.answer);
}

std::string moreMissesText(std::size_t count, const Wording& wording)
{
    return wording.counted(Words::MoreMisses, static_cast<long long>(count));
}

std::string missListText(const MissedFacts& misses, std::size_t lines, const Wording& wording)
{
    // With 10 misses and 4 lines this gives 3 shown and 7 more, four lines in all.
    const MissListing listing = listMisses(misses.size(), lines);
    std::string text;
    const auto addLine = [&text](const std::string& line) {
        // The line feed goes before every line but the first, so the text never ends in one.
        if (!text.empty())
            text += '\n';
        text += line;
    };
    for (std::size_t i = 0; i < listing.shown; ++i)
        addLine(missText(misses.at(i)));
    if (listing.more > 0)
        addLine(moreMissesText(listing.more, wording));
    return text;
}
