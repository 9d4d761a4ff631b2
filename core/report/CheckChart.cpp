// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report/CheckChart.h"

#include "core/drill/NumberText.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int scoreStep = 5;

} // namespace

CheckChart checkChart(const std::vector<CheckScore>& scores, double width, double height, const TimeZone& zone,
                      const std::function<std::string(std::int64_t day)>& dayLabel, double labelGap,
                      CheckChartMargins margins)
{
    CheckChart chart{width, height, margins.left, margins.top, width - margins.right, height - margins.bottom, {},
                     {},    {}};
    const auto yOf = [&chart](int right) {
        return chart.plotBottom - (chart.plotBottom - chart.plotTop) * right / checkQuestions;
    };
    for (int score = 0; score <= checkQuestions; score += scoreStep)
        chart.scoreTicks.push_back({yOf(score), integerText(score)});
    if (scores.empty())
        return chart;

    const auto localMs = [&zone](const CheckScore& score) {
        return score.startedUtcMs + zone.offsetMs(score.startedUtcMs);
    };
    const std::int64_t first = localMs(scores.front());
    const std::int64_t last = localMs(scores.back());
    std::optional<std::int64_t> labelledDay;
    for (const CheckScore& score : scores) {
        const std::int64_t at = localMs(score);
        const double x = last == first
                             ? (chart.plotLeft + chart.plotRight) / 2
                             : chart.plotLeft + (chart.plotRight - chart.plotLeft) * static_cast<double>(at - first) /
                                                    static_cast<double>(last - first);
        // A score of a check left early still counts its right answers out of the check's 25.
        chart.points.push_back({x, yOf(std::clamp(score.right, 0, checkQuestions)), score});
        const std::int64_t day = floorDiv(at, msPerDay);
        const bool roomForLabel = chart.dayTicks.empty() || x - chart.dayTicks.back().at >= labelGap;
        if (day != labelledDay && roomForLabel) {
            chart.dayTicks.push_back({x, dayLabel(day)});
            labelledDay = day;
        }
    }
    return chart;
}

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
    for (auto score = scores.rbegin();
         score != scores.rend() && score - scores.rbegin() < static_cast<std::ptrdiff_t>(most); ++score) {
        const std::string words = checkScoreWords(*score, zone, wording);
        list = list.empty() ? words : fill(wording.text(Words::ListComma), {list, words});
    }
    return fill(wording.text(Words::CheckScoresWords), {list});
}
