// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/review/Growth.h"

#include "core/drill/NumberText.h"

#include <utility>

// Passes a drill's events on to m_record while noting what the child gained, then words those
// gains as sentences. GrowthWatch starts from the attempts in `before` and appends each new one,
// so a fact's standing can be compared just before and just after an answer. `before` must
// therefore not already hold this drill's answers, or they would count twice. The resulting Growth
// is turned into text by growthLines, through factList and factText.
GrowthWatch::GrowthWatch(DrillRecorder& record, std::map<Fact, std::vector<Attempt>> before,
                         std::chrono::milliseconds threshold)
    : m_record(record)
    , m_attempts(std::move(before))
    , m_threshold(threshold)
{}

void GrowthWatch::drillBegan(const DrillStart& start)
{
    m_growth.review = start.kind == DrillKind::Review;
    m_record.drillBegan(start);
}

void GrowthWatch::answered(const Fact& fact, const Attempt& attempt)
{
    m_record.answered(fact, attempt);
    // A fact with no history gets an empty list here, so its first attempt is judged against the
    // standing of no attempts.
    std::vector<Attempt>& attempts = m_attempts[fact];
    // Must be read before push_back, since the change to fluent is what counts: a fact that was
    // fluent already isn't listed as new.
    const bool wasFluent = factStatus(attempts, m_threshold) == FactStatus::Fluent;
    attempts.push_back(attempt);
    if (!wasFluent && factStatus(attempts, m_threshold) == FactStatus::Fluent)
        m_growth.newlyFluent.push_back(fact);
    // Collected in every kind of drill, though growthLines mentions these facts just for a review.
    if (quickAndClean(attempt, m_threshold))
        m_growth.cameBackClean.push_back(fact);
}

void GrowthWatch::drillEnded(bool finished, std::chrono::milliseconds time, int extraTries)
{
    m_record.drillEnded(finished, time, extraTries);
}

std::string factText(const Fact& fact)
{
    std::string sign = fact.sign;
    if (sign == "X")
        sign = "\u00d7";
    else if (sign == "/")
        sign = "\u00f7";
    else if (sign == "-")
        sign = "\u2212";
    std::string text = integerText(fact.a);
    text += " ";
    text += sign;
    text += " ";
    text += integerText(fact.b);
    return text;
}

// With `named` at 3, four facts are all named, while five give three names and a count of 2.
std::string factList(const std::vector<Fact>& facts, const Wording& wording, std::size_t named)
{
    std::vector<std::string> items;
    for (std::size_t i = 0; i < facts.size() && i < named; ++i)
        items.push_back(factText(facts[i]));
    // One more is named rather than counted: "and 1 more" says no less than the fact itself.
    if (facts.size() == named + 1)
        items.push_back(factText(facts.back()));
    else if (facts.size() > named)
        items.push_back(wording.counted(Words::MoreFacts, static_cast<long long>(facts.size() - named)));
    return joinedList(items, wording);
}

// A review gives at least one line; another drill with no newly fluent fact gives an empty list.
std::vector<std::string> growthLines(const Growth& growth, const Wording& wording)
{
    std::vector<std::string> lines;
    if (growth.review) {
        lines.push_back(growth.cameBackClean.empty()
                            ? wording.text(Words::ReviewDone)
                            : fill(wording.text(Words::ReviewPraise), {factList(growth.cameBackClean, wording)}));
    }
    if (!growth.newlyFluent.empty())
        lines.push_back(fill(wording.text(Words::NewFluent), {factList(growth.newlyFluent, wording)}));
    return lines;
}
