#include "core/SpokenText.h"

#include "core/ClockText.h"
#include "core/OperationTable.h"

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
