// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The record's tables, as a list of steps: step N takes a file from schema version N to N + 1
// (PRAGMA user_version), so a file of any older Numbrio is brought up to date in order.
std::span<const std::string_view> schemaSteps();
// The version this Numbrio writes: the number of steps.
int schemaVersion();
