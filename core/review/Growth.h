// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/Fact.h"
#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

// What a child sees grow: the facts a drill made fluent, and in a review the facts that came
// back quick and clean.

struct Growth
{
    std::vector<Fact> newlyFluent;   // fluent after this drill, not before it; in the order asked
    std::vector<Fact> cameBackClean; // answered at once and within the threshold; in the order asked
    bool review = false;             // the drill was today's review

    bool operator==(const Growth&) const = default;
};

// Hands a drill's account on to the record, and watches it for growth. `before` holds each
// fact's latest attempts before the drill (as the record gives them), enough for its standing.
class GrowthWatch final : public DrillRecorder
{
public:
    GrowthWatch(DrillRecorder& record, std::map<Fact, std::vector<Attempt>> before, std::chrono::milliseconds threshold);

    void drillBegan(const DrillStart& start) override;
    void answered(const Fact& fact, const Attempt& attempt) override;
    void drillEnded(bool finished, std::chrono::milliseconds time, int extraTries) override;

    const Growth& growth() const { return m_growth; }

private:
    DrillRecorder& m_record;
    std::map<Fact, std::vector<Attempt>> m_attempts;
    std::chrono::milliseconds m_threshold;
    Growth m_growth;
};

// A fact as the child reads it in a sentence: "7 × 8", "12 − 5", "20 ÷ 4", "3 + 4".
std::string factText(const Fact& fact);
// Facts as one list: "7 × 8", "7 × 8 and 6 × 9", "7 × 8, 6 × 9 and 3 + 4"; past `named` facts,
// "7 × 8, 6 × 9, 3 + 4 and 5 more".
inline constexpr std::size_t namedInAList = 3;
std::string factList(const std::vector<Fact>& facts, const Wording& wording = englishWording(),
                     std::size_t named = namedInAList);
// The lines beneath the results: in a review, its praise; then the facts that became fluent,
// when there are any.
std::vector<std::string> growthLines(const Growth& growth, const Wording& wording = englishWording());
