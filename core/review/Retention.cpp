// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/review/Retention.h"

#include "core/drill/NumberText.h"

RetentionCount::RetentionCount(std::chrono::milliseconds threshold, const TimeZone& zone)
    : m_threshold(threshold)
    , m_zone(zone)
{}

namespace {

// Two moments fewer than this apart cannot fall longRestDays local days apart: a zone's offset
// changes by 26 hours at most. Years of answers are mostly closer together than that, and the
// zone is slow to ask (the system's time zone rules, at every call), so it is asked only past it.
constexpr std::int64_t surelyShorterMs = (longRestDays - 3) * msPerDay;

} // namespace

void RetentionCount::add(const AnswerRow& row)
{
    std::vector<Attempt>& attempts = m_latest[row.fact];
    const auto longRest = [&](std::int64_t before, std::int64_t now) {
        return now - before >= surelyShorterMs && localDay(m_zone, now) - localDay(m_zone, before) >= longRestDays;
    };
    const bool recheck = !attempts.empty() && factStatus(attempts, m_threshold) == FactStatus::Fluent &&
                         longRest(attempts.back().answeredAtUtcMs, row.attempt.answeredAtUtcMs);
    attempts.push_back(row.attempt);
    if (attempts.size() > attemptsForStatus)
        attempts.erase(attempts.begin());
    if (recheck) {
        ++m_retention.rechecked;
        m_retention.stayed += factStatus(attempts, m_threshold) == FactStatus::Fluent ? 1 : 0;
    }
}

Retention retention(const ProgressRecord& record, const Player& player, const TimeZone& zone)
{
    RetentionCount count(player.fluencyThreshold, zone);
    record.forEachAnswer(player.id, [&count](const AnswerRow& row) { count.add(row); });
    return count.retention();
}

std::string retentionText(const Retention& retention, const Wording& wording)
{
    if (retention.rechecked == 0)
        return wording.text(Words::RetentionNone);
    return fill(wording.counted(Words::Retention, retention.rechecked), {integerText(retention.stayed)});
}
