// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/report/CheckChart.h"
#include "core/report/HtmlReport.h"
#include "core/words/Wording.h"

#include <string>
#include <string_view>

// The report's section of the child's times tables check scores: the chart of them, titled, its
// axes in words and every point titled with its score, then the latest scores in words; a sentence
// alone where there is one check, and nothing where there is none.
std::string checkScoresSection(const ReportInput& input, const Wording& wording = englishWording());

// The chart as inline SVG. `summary`: the scores in words (checkScoresWords).
std::string svgCheckChart(const CheckChart& chart, std::string_view summary, const Wording& wording = englishWording());
