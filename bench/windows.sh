#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the Windows program under Wine against a bare static Qt window built the same way
# (bench/floor), on a virtual display, in a Wine prefix made once beforehand. Each start is timed
# from the moment Wine is asked to start the program until the program reports its first window
# painted (the probe in bench/, which then ends it). Not part of the test suite: the figures
# depend on the machine, and Wine is not Windows.
#
#   bash bench/windows.sh        # 20 rounds, each starting both once, in turn
#   bash bench/windows.sh 10
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}

bash scripts/package-windows.sh >/dev/null
NUMBRIO_QT_WINDOWS=$(bash scripts/build-qt-windows.sh 2>/dev/null | tail -n1)
NUMBRIO_SQLITE_WINDOWS=$(bash scripts/build-sqlite-windows.sh 2>/dev/null | tail -n1)
export NUMBRIO_QT_WINDOWS NUMBRIO_SQLITE_WINDOWS
# A build of its own, so the test build's settings stay as they are.
build=build/windows-bench
source scripts/build-cache.sh
# shellcheck disable=SC2046 # nothing, or one word
cmake --preset windows-cross -B "$build" $(fresh_unless_built_with "$build") -DNUMBRIO_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel 2 --target numbrio_bench numbrio_floor >/dev/null
numbrio=$PWD/$build/bench/numbrio_bench.exe
floor=$PWD/$build/bench/numbrio_floor.exe

source scripts/wine-prefix.sh
start_display
start_wine_prefix "$PWD/$build/wineprefix"

# Prints the milliseconds from the start to the first frame, and that time split in three: up to
# the toolkit's application object (Wine starting the process, the program loading), from there
# to the first window shown (the program building it, the toolkit setting itself up), and from
# there to the first frame. Fails if no frame was reported.
start_once() {
    local started=$EPOCHREALTIME painted='' name value ready='' shown='' frame=''
    while read -r name value; do
        case $name in
        toolkit-ready-ns) ready=$value ;;
        first-show-ns) shown=$value ;;
        first-paint-ns) painted=$EPOCHREALTIME frame=$value ;;
        esac
    done < <(wine "$@" 2>/dev/null)
    [ -n "$painted" ] && [ -n "$ready" ] && [ -n "$shown" ] ||
        { echo "$(basename "$1") reported no first frame" >&2; return 1; }
    awk "BEGIN { total = ($painted - $started) * 1000; build = ($shown - $ready) / 1e6; paint = ($frame - $shown) / 1e6
                 printf \"%.1f %.1f %.1f %.1f\\n\", total, total - build - paint, build, paint }"
}
# Usage: summary FILE COLUMN: median min max of that column
summary() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

# One start of each first, uncounted: Wine loads its own libraries and the programs' files once.
start_once "$numbrio" >/dev/null
start_once "$floor" >/dev/null
start_once "$floor" --label >/dev/null
times=$(mktemp -d)
for round in $(seq 1 "$rounds"); do
    # Interleaved, the order turning each round, so neither gains from the other's warmth. The
    # floor with one line of text, which starts the toolkit's fonts, runs alongside for comparison.
    if [ $((round % 2)) -eq 1 ]; then
        start_once "$numbrio" >>"$times/numbrio"
        start_once "$floor" >>"$times/floor"
        start_once "$floor" --label >>"$times/label"
    else
        start_once "$floor" --label >>"$times/label"
        start_once "$floor" >>"$times/floor"
        start_once "$numbrio" >>"$times/numbrio"
    fi
done

read -r numbrio_median numbrio_min numbrio_max < <(summary "$times/numbrio" 1)
read -r floor_median floor_min floor_max < <(summary "$times/floor" 1)
echo "$rounds starts each under Wine $(wine --version), interleaved; start to first frame:"
printf '%-16s %8s ms median %8s ms min %8s ms max\n' numbrio.exe "$numbrio_median" "$numbrio_min" "$numbrio_max"
printf '%-16s %8s ms median %8s ms min %8s ms max\n' "bare window" "$floor_median" "$floor_min" "$floor_max"
echo "Medians of the three stretches (ms): to the toolkit, to the first window shown, to its first frame:"
for program in numbrio floor label; do
    printf '%-16s %8s %8s %8s\n' "$program" "$(summary "$times/$program" 2 | cut -d' ' -f1)" \
        "$(summary "$times/$program" 3 | cut -d' ' -f1)" "$(summary "$times/$program" 4 | cut -d' ' -f1)"
done
rm -rf "$times"
awk -v n="$numbrio_median" -v f="$floor_median" \
    'BEGIN { r = n / f; printf "start: %.2f x the floor, %+.1f ms (target 1.10 x: %s)\n", r, n - f, r <= 1.1 ? "met" : "MISSED" }'
