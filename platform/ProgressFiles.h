// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ProgressRecord.h"
#include "core/Wording.h"

#include <QString>

#include <optional>
#include <string>

// The report and the CSV of one player, as the window saves them and the command line writes
// them: the same text both ways. The record is only read.

// The HTML report, its dates in the desktop's format and its words in `wording`'s language.
std::string progressReport(const ProgressRecord& record, const Player& player, const Wording& wording);
std::string progressCsv(const ProgressRecord& record, const Player& player);

// Writes the whole text or nothing (a file half written is never left in its place); the error
// for people when it cannot, nothing when it could.
std::optional<QString> writeWholeFile(const QString& path, const std::string& text);
