// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/record/ProgressRecord.h"
#include "core/report/ReportDays.h"
#include "core/words/Wording.h"
#include "platform/OutputFile.h"

#include <QString>

#include <optional>
#include <string>

// The report and the CSVs of one player, as the window saves them and the command line writes
// them: the same text both ways. The record is only read; a read that fails throws
// RecordReadError.

// The HTML report of the last `weeks` weeks (none: the whole record), its dates in the desktop's
// format and its words in `wording`'s language.
std::string progressReport(const ProgressRecord& record, const Player& player, const Wording& wording,
                           std::optional<int> weeks = defaultReportWeeks);
std::string progressCsv(const ProgressRecord& record, const Player& player);
// The CSV written into `file` as it is read, an answer at a time.
void writeProgressCsv(const ProgressRecord& record, const Player& player, OutputFile& file);

// Where the player stands with each fact asked (core/report/FactCsv.h): the whole text, and the
// same written into `file`.
std::string progressFactCsv(const ProgressRecord& record, const Player& player);
void writeFactCsv(const ProgressRecord& record, const Player& player, OutputFile& file);

// The class's report: the class's standing, then each child's own report of the last `weeks`
// weeks (none: the whole record); its weeks as the desktop's locale begins them.
std::string classReport(const ProgressRecord& record, const ClassRoll& roll, const Wording& wording,
                        std::optional<int> weeks = defaultReportWeeks);
// Every answer of every child of the class, under one header, each line led by the child's name
// and UUID in the class, written as it is read.
void writeClassCsv(const ProgressRecord& record, const ClassRoll& roll, OutputFile& file);
// Each fact of every child of the class, under one header, each line led by the child's name and
// UUID in the class.
void writeClassFactCsv(const ProgressRecord& record, const ClassRoll& roll, OutputFile& file);
