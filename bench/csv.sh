#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `numbrio --export-csv` and `numbrio --export-facts-csv` on five years of record (as
# bench/record.sh makes it, about a million answers): each whole run's time and its peak memory,
# three runs of each. Not part of the test suite.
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

# One run of `numbrio OPTION FILE`, its figures against a time and a memory target.
measure() {
    local option=$1 output=$2 run=$3 target_seconds=$4 target_mib=$5
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" build/bench/app/numbrio "$option" "$work/$output" \
        --data-dir "$work/data"
    read -r seconds user system kilobytes <"$work/time"
    # On a machine shared with other work the CPU time is the steadier figure.
    echo "numbrio $option, run $run: ${seconds} s ($(awk "BEGIN { print $user + $system }") s of CPU)," \
        "peak $((kilobytes / 1024)) MiB," \
        "$(du -h "$work/$output" | cut -f1) (targets $target_seconds s, $target_mib MiB:" \
        "$(awk "BEGIN { print ($seconds <= $target_seconds && $kilobytes <= $target_mib * 1024) ? \"met\" : \"MISSED\" }"))"
}

for run in 1 2 3; do
    measure --export-csv answers.csv "$run" 2 50
done
# Read through the record's index of the facts, a few seeks a fact, not the million answers.
for run in 1 2 3; do
    measure --export-facts-csv facts.csv "$run" 1 50
done
echo "facts: $(($(wc -l <"$work/facts.csv") - 1)) lines"
