#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `numbrio --export-csv` on five years of record (as bench/record.sh makes it, about a million
# answers): the whole run's time and its peak memory, three runs. Not part of the test suite.
#
#   bash bench/csv.sh [FILE]    # the record is kept in FILE when one is given
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench --target numbrio numbrio_make_record >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
if [ -n "${1:-}" ]; then
    [ -f "$1" ] || build/bench/bench/numbrio_make_record "$1" 5
    cp "$1" "$work/data/progress.sqlite"
else
    build/bench/bench/numbrio_make_record "$work/data/progress.sqlite" 5
fi
for run in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time" build/bench/app/numbrio --export-csv "$work/answers.csv" \
        --data-dir "$work/data"
    read -r seconds kilobytes <"$work/time"
    echo "numbrio --export-csv, run $run: ${seconds} s, peak $((kilobytes / 1024)) MiB," \
        "$(du -h "$work/answers.csv" | cut -f1) (targets 2 s, 50 MiB:" \
        "$(awk "BEGIN { print ($seconds <= 2 && $kilobytes <= 50 * 1024) ? \"met\" : \"MISSED\" }"))"
done
