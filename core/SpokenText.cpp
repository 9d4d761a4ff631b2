#include "core/SpokenText.h"

#include "core/ClockText.h"
#include "core/OperationTable.h"

std::string spokenQuestion(std::string_view a, std::string_view sign, std::string_view b, const Wording& wording)
{
    const Operation* operation = findOperationBySign(sign);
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
