#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `numbrio --report` on five years of record (as bench/record.sh makes it, about a million
# answers): the whole run's time for the default four weeks and for --all, three runs each, and
# the pages the four weeks print on A4 and on Letter (Chromium, headless). Not part of the test
# suite.
#
#   bash bench/report.sh [FILE]    # the record is kept in FILE when one is given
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
for covered in "" --all; do
    for run in 1 2 3; do
        /usr/bin/time -f "%e %M" -o "$work/time" build/bench/app/numbrio --report "$work/report.html" \
            --data-dir "$work/data" $covered
        read -r seconds kilobytes <"$work/time"
        echo "numbrio --report ${covered:-(four weeks)}, run $run: ${seconds} s, peak $((kilobytes / 1024)) MiB," \
            "$(du -h "$work/report.html" | cut -f1) (target 1 s:" \
            "$(awk "BEGIN { print ($seconds <= 1) ? \"met\" : \"MISSED\" }"))"
    done
done

# The four weeks' report printed as a parent would: its pages on each paper.
build/bench/app/numbrio --report "$work/report.html" --data-dir "$work/data"
for paper in A4 letter; do
    sed "0,/<style>/s//<style>@page { size: $paper; }/" "$work/report.html" >"$work/$paper.html"
    chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --user-data-dir="$work/profile" \
        --print-to-pdf="$work/$paper.pdf" "file://$work/$paper.html" >/dev/null 2>&1
    pages=$(pdfinfo "$work/$paper.pdf" | awk '/^Pages:/ { print $2 }')
    echo "four weeks printed on $paper: $pages page(s) (target 2 at most:" \
        "$(awk "BEGIN { print ($pages <= 2) ? \"met\" : \"MISSED\" }"))"
done
