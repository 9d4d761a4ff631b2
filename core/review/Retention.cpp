// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/review/Retention.h"

#include "core/drill/NumberText.h"
#include "core/drill/OperationTable.h"

#include <limits>
#include <span>
#include <string>

namespace {

// Whether `later` came a long rest after `earlier` in the local calendar. Years of answers mostly
// come days apart: those are told from the milliseconds alone, without asking the time zone.
// Offsets run from 12 hours behind UTC to 14 ahead, so a zone that jumps across the date line
// gains at most 26 hours and a midnight: under 11 days in UTC is never 14 on the calendar.
bool longRestBetween(const Attempt& earlier, const Attempt& later, const TimeZone& zone)
{
    if (later.answeredAtUtcMs - earlier.answeredAtUtcMs < (longRestDays - 3) * msPerDay)
        return false;
    return localDay(zone, later.answeredAtUtcMs) - localDay(zone, earlier.answeredAtUtcMs) >= longRestDays;
}

// The attempts a status is read from, up to the one at `end` (not included).
std::span<const Attempt> before(const std::vector<Attempt>& attempts, std::size_t end)
{
    const std::size_t first = end > attemptsForStatus ? end - attemptsForStatus : 0;
    return std::span<const Attempt>(attempts).subspan(first, end - first);
}

Retention retentionOfFact(const std::vector<Attempt>& attempts, std::chrono::milliseconds threshold,
                          const TimeZone& zone, std::int64_t sinceUtcMs)
{
    Retention found;
    for (std::size_t at = 1; at < attempts.size(); ++at) {
        if (attempts[at].answeredAtUtcMs < sinceUtcMs ||
            factStatus(before(attempts, at), threshold) != FactStatus::Fluent ||
            !longRestBetween(attempts[at - 1], attempts[at], zone))
            continue;
        ++found.rechecked;
        found.stayed += factStatus(before(attempts, at + 1), threshold) == FactStatus::Fluent ? 1 : 0;
    }
    return found;
}

} // namespace

Retention& Retention::operator+=(const Retention& other)
{
    rechecked += other.rechecked;
    stayed += other.stayed;
    return *this;
}

Retention retentionOf(const std::map<Fact, std::vector<Attempt>>& attempts, std::chrono::milliseconds threshold,
                      const TimeZone& zone)
{
    return retentionOf(attempts, threshold, zone, std::numeric_limits<std::int64_t>::min());
}

Retention retentionOf(const std::map<Fact, std::vector<Attempt>>& attempts, std::chrono::milliseconds threshold,
                      const TimeZone& zone, std::int64_t sinceUtcMs)
{
    Retention found;
    for (const auto& [fact, factAttempts] : attempts)
        found += retentionOfFact(factAttempts, threshold, zone, sinceUtcMs);
    return found;
}

Retention retention(const ProgressRecord& record, const Player& player, const TimeZone& zone)
{
    // Read an operation at a time, each fact's attempts together: the record keeps them so.
    Retention found;
    for (const Operation& operation : allOperations())
        found += retentionOf(record.attempts(player.id, std::string(operation.sign)), player.fluencyThreshold, zone);
    return found;
}

Retention retentionSince(const ProgressRecord& record, const Player& player, const TimeZone& zone,
                         std::int64_t sinceUtcMs)
{
    Retention found;
    for (const Operation& operation : allOperations()) {
        found +=
            retentionOf(record.attemptsSince(player.id, std::string(operation.sign), sinceUtcMs, attemptsForStatus),
                        player.fluencyThreshold, zone, sinceUtcMs);
    }
    return found;
}

std::string retentionText(const Retention& retention, const Wording& wording)
{
    if (retention.rechecked == 0)
        return wording.text(Words::RetentionNone);
    return fill(wording.counted(Words::Retention, retention.rechecked), {integerText(retention.stayed)});
}
