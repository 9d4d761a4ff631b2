#!/usr/bin/env bash
# Sets the machine up and runs every test stage:
#  - the whole suite as built, and again under AddressSanitizer and UndefinedBehaviorSanitizer;
#  - the window-free layers built for Windows and tested under Wine;
#  - the Debian package: built, checked, installed here and on a clean Debian 12 (root only).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --workflow --preset dev
cmake --workflow --preset asan
bash scripts/test-windows.sh
bash scripts/package.sh
if [ "$(id -u)" -eq 0 ]; then
    bash scripts/clean-install.sh build/release/numbrio_*.deb
fi
