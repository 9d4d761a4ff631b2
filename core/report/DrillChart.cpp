// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/DrillChart.h"

#include "core/drill/ClockText.h"
#include "core/record/CalendarTime.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Room for the time labels on the left and the date labels below.
constexpr double marginLeft = 44;
constexpr double marginRight = 16;
constexpr double marginTop = 10;
constexpr double marginBottom = 24;

// The upper limit however wide the chart is; dateTicks lowers it for a narrow one, to 2 at the
// least.
constexpr std::size_t mostTicks = 6;
// The room a date's label needs, so that a narrow chart has fewer ticks rather than labels run
// together.
constexpr double tickRoom = 80;

constexpr std::int64_t msPerHour = 3'600'000;

// Months stand apart from days because their lengths differ: tickMoments steps them by the
// calendar, not by a fixed number of milliseconds.
enum class Unit { Hours, Days, Months };

struct DateStep
{
    Unit unit;
    int count;
};

// From the finest to the coarsest; the chart takes the finest that gives few enough ticks.
constexpr std::array dateSteps{
    DateStep{Unit::Hours, 1},  DateStep{Unit::Hours, 2},   DateStep{Unit::Hours, 3},   DateStep{Unit::Hours, 6},
    DateStep{Unit::Hours, 12}, DateStep{Unit::Days, 1},    DateStep{Unit::Days, 2},    DateStep{Unit::Days, 7},
    DateStep{Unit::Days, 14},  DateStep{Unit::Months, 1},  DateStep{Unit::Months, 2},  DateStep{Unit::Months, 3},
    DateStep{Unit::Months, 6}, DateStep{Unit::Months, 12}, DateStep{Unit::Months, 24}, DateStep{Unit::Months, 60},
};

std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Steps of whole years fall in January, so the year alone names them; a step of 3 months gives
// labels such as "2026-04".
std::string tickLabel(std::int64_t localMs, Unit unit, int count)
{
    const CivilTime t = civilFromMs(localMs);
    switch (unit) {
    case Unit::Hours:
        return twoDigits(t.hour) + ":" + twoDigits(t.minute);
    case Unit::Days:
        return isoDate(localMs);
    case Unit::Months:
        return count % 12 == 0 ? std::to_string(t.year) : std::to_string(t.year) + "-" + twoDigits(t.month);
    }
    return {};
}

// Local moments of every tick of the step from `first` to `last` (local ms), each on a round
// hour, a day (weeks from Monday) or the first of a month.
std::vector<std::int64_t> tickMoments(std::int64_t first, std::int64_t last, DateStep step, std::size_t most)
{
    std::vector<std::int64_t> moments;
    // Tells the loops below whether to go on. A moment before `first` is passed over without
    // ending the loop, and the list stops at one more than `most`: enough for dateTicks to see
    // that the step is too fine, without listing years of hours.
    const auto add = [&](std::int64_t moment) {
        if (moment >= first && moment <= last)
            moments.push_back(moment);
        return moment <= last && moments.size() <= most;
    };
    if (step.unit == Unit::Hours) {
        const std::int64_t every = step.count * msPerHour;
        // Starts at or before `first`: from 09:20 in steps of 3 hours, 09:00 is passed over and
        // 12:00 is the first tick.
        for (std::int64_t at = floorDiv(first, every) * every; add(at); at += every) {
        }
    } else if (step.unit == Unit::Days) {
        // 1970-01-01 was a Thursday: weeks and fortnights begin on the Monday, three days on.
        const std::int64_t shift = step.count >= 7 ? 4 : 0;
        const std::int64_t firstDay = floorDiv(first, msPerDay);
        // Goes back to the step's last round day. The second % keeps the remainder from being
        // negative for days before the shift: day 10 in weeks goes back 6 to day 4, a Monday, and
        // day 2 goes back 5 to day -3, a Monday too.
        std::int64_t day = firstDay - ((firstDay - shift) % step.count + step.count) % step.count;
        for (; add(day * msPerDay); day += step.count) {
        }
    } else {
        const CivilTime start = civilFromMs(first);
        // Months counted through from year 0 and rounded down to the step: May 2026 is 24316,
        // which steps of 3 make 24315, April. Steps of 24 thus fall on even years, and those of 60
        // on years that divide by 5.
        int month = (start.year * 12 + start.month - 1) / step.count * step.count;
        for (; add(daysFromCivil(month / 12, month % 12 + 1, 1) * msPerDay); month += step.count) {
        }
    }
    return moments;
}

using DayText = std::function<std::string(std::int64_t day)>;

// Whether the dates a reader's language writes, longer than the chart's own, stand apart.
bool fitSideBySide(const std::vector<ChartTick>& ticks)
{
    // size() counts bytes, so a letter stored in several bytes counts as several and the estimate
    // errs towards more room.
    std::size_t widest = 0;
    for (const ChartTick& tick : ticks)
        widest = std::max(widest, tick.label.size());
    const double room = static_cast<double>(widest) * chartCharacterWidth + 8;
    for (std::size_t at = 1; at < ticks.size(); ++at) {
        if (ticks[at].at - ticks[at - 1].at < room)
            return false;
    }
    return true;
}

// Tries the steps from the finest and takes the first that gives no more than `most` ticks and,
// with `dayText`, labels that stand apart.
std::vector<ChartTick> dateTicks(std::int64_t first, std::int64_t last, double left, double right,
                                 const DayText& dayText)
{
    const auto xOf = [&](std::int64_t moment) {
        // Drills at a single moment have no span to divide by and go in the middle, as their
        // points do in chartGeometry.
        return last == first
                   ? (left + right) / 2
                   : left + (right - left) * static_cast<double>(moment - first) / static_cast<double>(last - first);
    };
    // A chart 640 wide has a plot of 580: 580 / 80 gives 7, plus 1 is 8, cut to 6. The max keeps a
    // negative width out of the unsigned conversion.
    const auto room = static_cast<std::size_t>(std::max(0.0, right - left) / tickRoom) + 1;
    const std::size_t most = std::clamp<std::size_t>(room, 2, mostTicks);
    const auto label = [&dayText](std::int64_t moment, DateStep step) {
        return dayText ? dayText(floorDiv(moment, msPerDay)) : tickLabel(moment, step.unit, step.count);
    };
    const std::string firstDay = dayText ? dayText(floorDiv(first, msPerDay)) : isoDate(first);
    for (const DateStep step : dateSteps) {
        // Ticks hours apart would repeat the same date.
        if (dayText && step.unit == Unit::Hours)
            continue;
        const std::vector<std::int64_t> moments = tickMoments(first, last, step, most);
        if (moments.size() > most)
            continue;
        std::vector<ChartTick> ticks;
        for (const std::int64_t moment : moments)
            ticks.push_back({xOf(moment), label(moment, step)});
        if (dayText && !fitSideBySide(ticks))
            continue;
        // A span too short for a single round tick is named by the day it fell on.
        if (ticks.empty())
            ticks.push_back({xOf(first), firstDay});
        return ticks;
    }
    // Reached when even the coarsest step has too many ticks or its labels run together: one
    // label, for the first day.
    return {{xOf(first), firstDay}};
}

// The step of the time axis: the smallest of these whose ticks reach above the slowest drill
// within a few steps, so the highest point never touches the top.
std::chrono::seconds timeStep(std::chrono::milliseconds slowest)
{
    using namespace std::chrono_literals;
    constexpr std::array steps{1s, 2s, 5s, 10s, 15s, 30s, 60s, 120s, 300s, 600s, 900s, 1800s, 3600s, 7200s};
    for (const auto step : steps) {
        // With a slowest drill of 95 s, steps of 15 s give 6 + 1 = 7, too many, and 30 s give 3 +
        // 1 = 4, so 30 s it is.
        if (slowest / step + 1 <= 5)
            return step;
    }
    // For 10 hours and more. A step longer than a quarter of the time keeps the ticks few: 12
    // hours gives 4-hour steps.
    return std::chrono::duration_cast<std::chrono::seconds>(slowest / 4) + 3600s;
}

} // namespace

std::vector<DrillSummary> chartDrills(const std::vector<DrillSummary>& drills, std::string_view operation,
                                      int topNumber)
{
    std::vector<DrillSummary> shown;
    for (const DrillSummary& drill : drills) {
        if (drill.finished && drill.start.kind == DrillKind::Tables && drill.start.operation == operation &&
            drill.start.topNumber == topNumber)
            shown.push_back(drill);
    }
    // Stable, so drills with the same start keep the order they came in.
    std::stable_sort(shown.begin(), shown.end(), [](const DrillSummary& one, const DrillSummary& other) {
        return one.start.startedUtcMs < other.start.startedUtcMs;
    });
    return shown;
}

// Needs the drills oldest first, as chartDrills returns them: the first and last set the span of
// the axis.
ChartGeometry chartGeometry(const std::vector<DrillSummary>& drills, double width, double height, const TimeZone& zone,
                            const DayText& dayText)
{
    ChartGeometry chart{width, height, marginLeft, marginTop, width - marginRight, height - marginBottom, {}, {}, {}};
    if (drills.empty())
        return chart;

    const auto localMs = [&zone](const DrillSummary& drill) {
        return drill.start.startedUtcMs + zone.offsetMs(drill.start.startedUtcMs);
    };
    const std::int64_t first = localMs(drills.front());
    const std::int64_t last = localMs(drills.back());
    chart.dateTicks = dateTicks(first, last, chart.plotLeft, chart.plotRight, dayText);

    std::chrono::milliseconds slowest{};
    for (const DrillSummary& drill : drills)
        slowest = std::max(slowest, drill.time);
    const std::chrono::milliseconds step = timeStep(slowest);
    // One step past the last whole one, so above the slowest even when that is on a tick: 90 s in
    // steps of 30 s gives 120 s. It is never zero, so yOf can divide by it.
    const auto top = (slowest / step + 1) * step;
    const auto yOf = [&](std::chrono::milliseconds time) {
        return chart.plotBottom - (chart.plotBottom - chart.plotTop) * static_cast<double>(time.count()) /
                                      static_cast<double>(top.count());
    };
    for (auto tick = std::chrono::milliseconds{}; tick <= top; tick += step)
        chart.timeTicks.push_back({yOf(tick), clockText(tick)});

    const double middle = (chart.plotLeft + chart.plotRight) / 2;
    for (const DrillSummary& drill : drills) {
        const std::int64_t at = localMs(drill);
        // The same scale as xOf in dateTicks; the two must change together, or points drift from
        // their dates.
        const double x = last == first
                             ? middle
                             : chart.plotLeft + (chart.plotRight - chart.plotLeft) * static_cast<double>(at - first) /
                                                    static_cast<double>(last - first);
        chart.points.push_back({x, yOf(drill.time), drill});
    }
    return chart;
}

std::string chartSummary(const std::vector<DrillSummary>& drills, const Wording& wording)
{
    if (drills.empty())
        return wording.text(Words::ChartEmpty);
    // Among equal best times the earliest in the list is taken. The check for an empty list must
    // come first, as front(), back() and `best` need a drill.
    const auto best = std::min_element(drills.begin(), drills.end(),
                                       [](const auto& one, const auto& other) { return one.time < other.time; });
    return fill(wording.text(Words::ChartSummary),
                {clockText(drills.front().time), clockText(best->time), clockText(drills.back().time)});
}
