// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/class/ClassStanding.h"
#include "core/report/HtmlReport.h"
#include "core/words/Wording.h"

#include <string>
#include <vector>

// The class report, for the teacher: one self-contained HTML page that opens with the class's
// standing, a table of every child by every table for each operation, coloured as the Class tab
// colours it and with the numbers in it, then each child's own report on pages of its own.

struct ClassReportInput
{
    ClassStanding standing;
    std::vector<ReportInput> children; // each child's report, in the standing's order
    ReportInput page;                  // when it was written, its dates' zone and format, its language
};

std::string htmlClassReport(const ClassReportInput& input, const Wording& wording = englishWording());
