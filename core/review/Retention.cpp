// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/review/Retention.h"

#include "core/drill/NumberText.h"

RetentionCount::RetentionCount(std::chrono::milliseconds threshold, const TimeZone& zone)
    : m_threshold(threshold)
    , m_zone(zone)
{}

void RetentionCount::add(const AnswerRow& row)
{
    std::vector<Attempt>& attempts = m_latest[row.fact];
    const bool recheck = !attempts.empty() && factStatus(attempts, m_threshold) == FactStatus::Fluent &&
                         localDay(m_zone, row.attempt.answeredAtUtcMs) -
                                 localDay(m_zone, attempts.back().answeredAtUtcMs) >=
                             longRestDays;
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
