// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"
#include "core/words/Wording.h"
#include "platform/OutputFile.h"

#include <QString>

#include <string>

// The report and the CSV of one player, as the window saves them and the command line writes
// them: the same text both ways. The record is only read; a read that fails throws
// RecordReadError.

// The HTML report, its dates in the desktop's format and its words in `wording`'s language.
std::string progressReport(const ProgressRecord& record, const Player& player, const Wording& wording);
std::string progressCsv(const ProgressRecord& record, const Player& player);
// The CSV written into `file` as it is read, an answer at a time.
void writeProgressCsv(const ProgressRecord& record, const Player& player, OutputFile& file);
