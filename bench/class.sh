#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times a class sharing through a folder: a school year of 30 computers in the folder (about
# 250,000 answers), a new computer joining and taking it in, and a day's share. Not part of the
# test suite.
#
#   bash bench/class.sh [DAYS [ANSWERS_A_DAY_EACH]]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench > /dev/null
cmake --build --preset bench --target numbrio_class_bench > /dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bench/bench/numbrio_class_bench "$work" "$@"
