// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgressRecord.h"

#include <string>
#include <string_view>
#include <vector>

// Every answer of a player as CSV (RFC 4180: a header row, lines ended by CR LF, a field with a
// comma, a quote or a line break quoted, its quotes doubled). The columns are for a
// spreadsheet, not for people, so they are not translated: times in UTC (ISO 8601) and seconds.
std::string csvExport(const Player& player, const std::vector<DrillSummary>& drills,
                      const std::vector<AnswerRow>& answers);

// One field as RFC 4180 writes it; one that a spreadsheet would take for a formula is led by '.
std::string csvField(std::string_view text);
