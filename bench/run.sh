#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of Numbrio against a bare Qt window, and the time from a right
# answer to the next question on screen, on a virtual X display. Not part of the test suite:
# the figures depend on the machine.
#
#   bash bench/run.sh        # 30 starts of each
#   bash bench/run.sh 10
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"

bash scripts/setup.sh
bash scripts/install-missing.sh xvfb

cmake --preset bench > /dev/null
cmake --build --preset bench --target numbrio_bench numbrio_floor numbrio_startup_bench > /dev/null

# A display number nobody holds.
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
done
# The toolkit wants a private runtime folder; both programs get the same one.
runtime=$(mktemp -d)
chmod 700 "$runtime"
Xvfb ":${display}" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display}" ] && break
    sleep 0.05
done

bin=build/bench/bench
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":${display}" XDG_RUNTIME_DIR="$runtime" \
    "$bin/numbrio_startup_bench" "$runs" "$bin/numbrio_bench" "$bin/numbrio_floor"
