// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/CheckChart.h"

#include "core/drill/NumberText.h"

#include <algorithm>

namespace {

// Lays out check scores over time as plain coordinates, and puts the same scores into words. The
// plot box comes first, then the score ticks, the points and the day labels, since each is placed
// from what was set before it. Scores must be given oldest first: the first and last fix the time
// scale, and days are told apart by comparing neighbours. The spacing of day labels is measured
// through dayLabelCentre, which shifts labels away from the edges.
constexpr int scoreStep = 5;

} // namespace

CheckChart checkChart(const std::vector<CheckScore>& scores, double width, double height, const TimeZone& zone,
                      const std::function<std::string(std::int64_t day)>& dayLabel, double labelGap,
                      CheckChartMargins margins)
{
    CheckChart chart{width, height, margins.left, margins.top, width - margins.right, height - margins.bottom,
                     {},    {},     {},           labelGap};
    // y grows downwards, so no right answers sits on plotBottom and a full score on plotTop. In a
    // plot from 0 to 100, 5 right of 25 lands at 80.
    const auto yOf = [&chart](int right) {
        return chart.plotBottom - (chart.plotBottom - chart.plotTop) * right / checkQuestions;
    };
    for (int score = 0; score <= checkQuestions; score += scoreStep)
        chart.scoreTicks.push_back({yOf(score), integerText(score)});
    // An empty chart still has its box and score ticks.
    if (scores.empty())
        return chart;

    // The offset is looked up for each moment, so a change to summer time between two checks is
    // taken into account.
    const auto localMs = [&zone](const CheckScore& score) {
        return score.startedUtcMs + zone.offsetMs(score.startedUtcMs);
    };
    const std::int64_t first = localMs(scores.front());
    const std::int64_t last = localMs(scores.back());
    struct Day
    {
        double x;
        std::int64_t day;
    };
    std::vector<Day> days; // each day with a check once, where its first check stands
    for (const CheckScore& score : scores) {
        const std::int64_t at = localMs(score);
        // A single check, or several at the same moment, would divide by zero here; they stand in
        // the middle instead. Otherwise x follows elapsed time: between 40 and 240, a check
        // halfway through the span stands at 140.
        const double x = last == first
                             ? (chart.plotLeft + chart.plotRight) / 2
                             : chart.plotLeft + (chart.plotRight - chart.plotLeft) * static_cast<double>(at - first) /
                                                    static_cast<double>(last - first);
        // A score of a check left early still counts its right answers out of the check's 25.
        chart.points.push_back({x, yOf(std::clamp(score.right, 0, checkQuestions)), score});
        // Comparing with the last day alone is enough while the scores are in time order.
        if (const std::int64_t day = floorDiv(at, msPerDay); days.empty() || days.back().day != day)
            days.push_back({x, day});
    }
    // The latest day is always named, the first where there is room for both, and the days
    // between where their labels leave room on either side.
    const auto centre = [&chart](double x) { return dayLabelCentre(chart, {x, {}}); };
    const Day& latest = days.back();
    // `i + 1 < size` leaves out the latest day, which gets its label after the loop.
    for (std::size_t i = 0; i + 1 < days.size(); ++i) {
        // Room is measured from the last label placed, not from the previous day. With a gap of 50
        // and centres at 25, 60, 90 and 200, the label at 60 is dropped and the one at 90 kept.
        const bool roomBefore =
            chart.dayTicks.empty() || centre(days[i].x) - centre(chart.dayTicks.back().at) >= labelGap;
        if (roomBefore && centre(latest.x) - centre(days[i].x) >= labelGap)
            chart.dayTicks.push_back({days[i].x, dayLabel(days[i].day)});
    }
    chart.dayTicks.push_back({latest.x, dayLabel(latest.day)});
    return chart;
}

double dayLabelCentre(const CheckChart& chart, const ChartTick& tick)
{
    // Capping the gap at the chart's width keeps the lower bound from passing the upper one, which
    // std::clamp requires. In a width of 300 with a gap of 60, a tick at 10 gets its label centred
    // at 30.
    const double half = std::min(chart.labelGap, chart.width) / 2;
    return std::clamp(tick.at, half, chart.width - half);
}

// The score is given out of the questions asked, while the chart places it out of the whole check.
std::string checkScoreWords(const CheckScore& score, const TimeZone& zone, const Wording& wording)
{
    return fill(wording.text(Words::CheckScoreOnDay), {integerText(score.right), integerText(score.asked),
                                                       wording.dayText(localDay(zone, score.startedUtcMs))});
}

std::string checkScoresWords(const std::vector<CheckScore>& scores, const TimeZone& zone, const Wording& wording,
                             std::size_t most)
{
    if (scores.empty())
        return {};
    std::string list;
    // Walks backwards so the newest check is named first, and stops after `most`: of three scores
    // with a `most` of 2, the oldest is left out.
    for (auto score = scores.rbegin();
         score != scores.rend() && score - scores.rbegin() < static_cast<std::ptrdiff_t>(most); ++score) {
        const std::string words = checkScoreWords(*score, zone, wording);
        // The list grows by wrapping what is there so far, so the separator comes from the
        // wording.
        list = list.empty() ? words : fill(wording.text(Words::ListComma), {list, words});
    }
    return fill(wording.text(Words::CheckScoresWords), {list});
}
