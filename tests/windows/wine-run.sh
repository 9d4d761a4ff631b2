#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine for CTest (the windows-cross presets' emulator).
# Under load Wine now and then fails to start a process at all: the run ends with a failure
# within a fraction of a second, having printed nothing. That one failure, and no other, is run
# once more, and the retry is said on stderr and noted in WINEPREFIX.retries; any failure of a
# program that did start stands, so a real fault, a race among them, fails the test.
# Usage: wine-run.sh PROGRAM.EXE [ARGUMENT...]
set -uo pipefail

output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT

# The program's output goes straight through, as it comes (a test killed for its time keeps what
# it printed), and is kept to tell whether it printed anything.
run() {
    local started=$EPOCHREALTIME
    wine "$@" </dev/null > >(tee "$output/out") 2> >(tee "$output/err" >&2)
    status=$?
    wait # for the copies to be written whole
    elapsed_ms=$(awk "BEGIN { printf \"%d\", ($EPOCHREALTIME - $started) * 1000 }")
}
never_started() { [ "$status" -ne 0 ] && [ "$elapsed_ms" -lt 1000 ] && [ ! -s "$output/out" ] && [ ! -s "$output/err" ]; }

run "$@"
if never_started; then
    note="Wine did not start $(basename "$1") (exit $status after $elapsed_ms ms, no output); running it once more."
    echo "$note" >&2
    echo "$note" >>"${WINEPREFIX:?}.retries"
    run "$@"
fi
exit "$status"
