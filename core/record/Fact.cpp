// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record/Fact.h"

#include <algorithm>

// Judges single attempts and, from a fact's history, where the child stands; factStatus relies on
// the oldest-first order.
bool answeredRight(const Attempt& attempt)
{
    return attempt.time >= std::chrono::milliseconds::zero();
}

bool quickAndClean(const Attempt& attempt, std::chrono::milliseconds threshold)
{
    return attempt.wrongAnswers == 0 && !attempt.helped && answeredRight(attempt) && attempt.time <= threshold;
}

FactStatus factStatus(std::span<const Attempt> attempts, std::chrono::milliseconds threshold)
{
    if (attempts.empty())
        return FactStatus::NotYetAsked;
    // Tested before the count, so two quick answers followed by a wrong one are Missed, not
    // Fluent.
    if (attempts.back().wrongAnswers > 0 || !answeredRight(attempts.back()))
        return FactStatus::Missed;
    // The minimum keeps a shorter history in range; a single attempt can be Slow at best.
    const auto lastThree = attempts.end() - std::min<std::ptrdiff_t>(3, std::ssize(attempts));
    const auto clean = std::count_if(lastThree, attempts.end(),
                                     [threshold](const Attempt& attempt) { return quickAndClean(attempt, threshold); });
    return clean >= 2 ? FactStatus::Fluent : FactStatus::Slow;
}
