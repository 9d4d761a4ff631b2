#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the machine up and runs every test stage:
#  - every translation complete and up to date with the code;
#  - the whole suite as built (a thousand-drill soak among it), and again under AddressSanitizer
#    and UndefinedBehaviorSanitizer;
#  - a minute of fuzzing the answer handling with libFuzzer;
#  - the window-free layers built for Windows and tested under Wine;
#  - the Debian package: built, checked, installed here and on a clean Debian 12 (root only).
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage says how long it took as it ends, so that a slow run shows where its time went.
stage() {
    local started=$SECONDS
    "$@"
    echo "== $* took $((SECONDS - started)) s"
}

stage bash scripts/setup.sh
stage bash scripts/check-translations.sh
stage cmake --workflow --preset dev
stage cmake --workflow --preset asan
stage bash scripts/fuzz.sh 60
stage bash scripts/test-windows.sh
stage bash scripts/package.sh
if [ "$(id -u)" -eq 0 ]; then
    stage bash scripts/clean-install.sh build/release/numbrio_*.deb
fi
