// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/CheckScore.h"
#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"

#include <span>
#include <string>
#include <string_view>

// A drill as the drills list and the report show it, one text a column. The date is not here:
// the window writes it in the desktop's format, the report as it is handed in.
struct DrillRowText
{
    std::string table;      // "Multiplication", or "Times tables check"
    std::string numbers;    // "up to 12"
    std::string order;      // "in order", "random"
    std::string time;       // "2:05"
    std::string extraTries; // "3"; none for a times tables check, whose note is its score
    std::string note;       // "practice", "left early", both, or nothing

    bool operator==(const DrillRowText&) const = default;
};

// `scores`: the player's checks' scores (checkScores), where a check's row finds its own; a check
// without one shows no score rather than extra tries it never counts.
DrillRowText drillRowText(const DrillSummary& drill, const Wording& wording = englishWording(),
                          std::span<const CheckScore> scores = {});

// "Multiplication", or the token itself when it names no operation.
std::string tableName(std::string_view operation, const Wording& wording = englishWording());
