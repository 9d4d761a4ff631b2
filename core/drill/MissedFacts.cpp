// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/drill/MissedFacts.h"

#include <algorithm>

void MissedFacts::add(int a, std::string_view sign, int b, int answer)
{
    const auto same = [&](const Miss& miss) { return miss.a == a && miss.sign == sign && miss.b == b; };
    if (std::none_of(m_facts.begin(), m_facts.end(), same))
        m_facts.push_back(Miss{a, std::string(sign), b, answer});
}

MissListing listMisses(std::size_t count, std::size_t lines)
{
    if (count <= lines)
        return {count, 0};
    // "and 1 more" would take the line that the one fact itself could have had.
    const std::size_t shown = lines > 0 ? lines - 1 : 0;
    return {shown, count - shown};
}
