#!/usr/bin/env bash
# Sets the machine up and runs the whole test suite twice: as built, and under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds, checks and installs the
# Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --workflow --preset dev
cmake --workflow --preset asan
bash scripts/package.sh
