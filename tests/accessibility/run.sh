#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program in a real window under Xvfb, on an accessibility bus of its own, and lets
# screen_reader.py work it through the AT-SPI tree as a screen reader would.
# Usage: run.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

exec dbus-run-session -- bash -s "$program" "$here" <<'SESSION'
set -euo pipefail
program=$1
here=$2
work=$(mktemp -d)
# A record of its own, new each run: never the user's, and the statuses it reads are known.
export XDG_DATA_HOME=$work/data
pids=()
cleanup() {
    # The program first, then what it talks to.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)

unset QT_QPA_PLATFORM
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)

/usr/bin/python3 "$here/screen_reader.py"
SESSION
