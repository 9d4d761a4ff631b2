#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The times tables check's timing on a virtual X display, with one core kept busy by a loop:
# how long each question that runs out stands against its 6 seconds, and how late each next
# question is painted against when it is due. Not part of the test suite: the figures depend on
# the machine.
#
#   bash bench/check.sh [QUESTIONS] [PRESET]   # 24 questions (at most 27); the bench preset
#
# Another PRESET (dev) builds it in that tree, and turns NUMBRIO_BENCH on there.
set -euo pipefail
cd "$(dirname "$0")/.."
questions="${1:-24}"
preset="${2:-bench}"

bash scripts/install-missing.sh xvfb
cmake --preset "$preset" -DNUMBRIO_BENCH=ON >/dev/null
cmake --build --preset "$preset" --target numbrio_check_bench >/dev/null
bin=$(find "build/$preset/bench" -maxdepth 1 -name numbrio_check_bench -type f | head -n1)

work=$(mktemp -d)
chmod 700 "$work"
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
Xvfb ":${display}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# The other core, busy.
bash -c 'while :; do :; done' &
busy=$!
trap 'kill "$xvfb" "$busy" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display}" ] && break
    sleep 0.05
done

out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":${display}" XDG_RUNTIME_DIR="$work" \
    NUMBRIO_BENCH_ROUNDS="$questions" "$bin" --data-dir="$work/data")
summary() {
    tr ' ' '\n' | grep . | awk '{ printf "%.1f\n", $1 / 1000 }' | sort -n |
        awk '{ v[NR] = $1 } END { if (NR) printf "%d figures, min %s ms, median %s ms, max %s ms", NR, v[1], v[int((NR + 1) / 2)], v[NR]; else printf "none" }'
}
hold=$(grep '^check-hold-error-us ' <<<"$out" | cut -d' ' -f2-)
late=$(grep '^check-next-late-us ' <<<"$out" | cut -d' ' -f2-)
echo "a question that ran out stood 6 s plus: $(summary <<<"$hold")"
echo "the next question was painted after it was due by: $(summary <<<"$late")"
echo "raw, microseconds: hold ${hold}; late ${late}"
