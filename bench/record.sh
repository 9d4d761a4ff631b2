#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a record of five years of practice (three drills a day, about a million answers) as the
# Numbrio before this one left it (schema version 2) and times reading and writing it: bringing
# it up to date at the first opening, the check on opening, one player's statuses for all four
# operations, the facts due for review and their round, the retention figure, every attempt, and
# single answers; and the scores of the times tables checks in it. Not part of the test suite.
#
#   bash bench/record.sh [FILE]    # the record is kept in FILE when one is given
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench > /dev/null
cmake --build --preset bench --target numbrio_make_record numbrio_load_record numbrio_check_scores_bench > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="${1:-$work/progress.sqlite}"
bin=build/bench/bench
"$bin/numbrio_make_record" "$file" 5 2
"$bin/numbrio_load_record" "$file"
"$bin/numbrio_check_scores_bench" "$file"
