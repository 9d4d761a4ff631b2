// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Fact.h"

#include <algorithm>

// Expects the attempts oldest first: a wrong answer in the last one gives Missed, whatever came
// before.
FactStatus factStatus(const std::vector<Attempt>& attempts, std::chrono::milliseconds threshold)
{
    if (attempts.empty())
        return FactStatus::NotYetAsked;
    if (attempts.back().wrongAnswers > 0)
        return FactStatus::Missed;
    // The minimum keeps the start inside a short list. One quick right answer alone is still Slow,
    // since Fluent needs two.
    const auto lastThree = attempts.end() - std::min<std::ptrdiff_t>(3, std::ssize(attempts));
    const auto quickAndRight = std::count_if(lastThree, attempts.end(), [threshold](const Attempt& attempt) {
        return attempt.wrongAnswers == 0 && attempt.time <= threshold;
    });
    return quickAndRight >= 2 ? FactStatus::Fluent : FactStatus::Slow;
}
