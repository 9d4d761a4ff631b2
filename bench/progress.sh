#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Progress window and the report on five years of record: the time from a press of
# Progress to the window's first frame (the first opening, then again with the file cached),
# and the time `numbrio --report` takes to write the player's report. On a virtual X display;
# not part of the test suite.
#
#   bash bench/progress.sh [OPENINGS] [FILE]   # 10 openings; the record is kept in FILE when given
set -euo pipefail
cd "$(dirname "$0")/.."
openings="${1:-10}"

bash scripts/install-missing.sh xvfb
cmake --preset bench >/dev/null
cmake --build --preset bench --target numbrio numbrio_progress_bench numbrio_make_record >/dev/null

work=$(mktemp -d)
chmod 700 "$work"
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
Xvfb ":${display}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir "$work/data"
if [ -n "${2:-}" ]; then
    [ -f "$2" ] || build/bench/bench/numbrio_make_record "$2" 5
    cp "$2" "$work/data/progress.sqlite"
else
    build/bench/bench/numbrio_make_record "$work/data/progress.sqlite" 5
fi
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display}" ] && break
    sleep 0.05
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":${display}" XDG_RUNTIME_DIR="$work" \
    NUMBRIO_BENCH_ROUNDS="$openings" build/bench/bench/numbrio_progress_bench --data-dir="$work/data")
grep '^progress-multiplication ' <<<"$out" | sed 's/^progress-multiplication /multiplication tab: /'
times=$(grep '^progress-open-us ' <<<"$out" | cut -d' ' -f2- | tr ' ' '\n' | grep . | awk '{ printf "%.1f\n", $1 / 1000 }')
[ -n "$times" ] || { echo "no figures came back" >&2; exit 1; }
first=$(head -n1 <<<"$times")
again=$(tail -n +2 <<<"$times" | median)
echo "Progress opened, press to first frame: first ${first} ms, then median ${again} ms" \
    "(of $(($(wc -l <<<"$times") - 1)); target 200 ms: $(awk "BEGIN { print ($first <= 200) ? \"met\" : \"MISSED\" }"))"

reports=()
for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    build/bench/app/numbrio --report "$work/report.html" --data-dir "$work/data"
    reports+=("$(awk "BEGIN { printf \"%.0f\", ($(date +%s%N) - $start) / 1e6 }")")
done
report=$(printf '%s\n' "${reports[@]}" | median)
echo "numbrio --report: ${reports[*]} ms, median ${report} ms, $(du -h "$work/report.html" | cut -f1)" \
    "(target 1000 ms: $(awk "BEGIN { print ($report <= 1000) ? \"met\" : \"MISSED\" }"))"
