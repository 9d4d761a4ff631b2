// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/ShareHooks.h"

#include <filesystem>
#include <string>

class Database;

// Puts what this computer recorded for the class's children since the last time into one new
// file of `own` (this computer's subfolder), then moves the record's marks past it. A file found
// at the next number was written by a run killed before it moved the marks: its marks are taken
// first. Nothing to publish: no file. Returns the number of answers published.
int publishAnswers(Database& record, const std::filesystem::path& own, const std::string& computerUuid,
                   const ShareHooks& hooks);
