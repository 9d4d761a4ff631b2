#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer (the `fuzz` preset) and runs each one for a
# bounded time, starting from the seeds in fuzz/corpus/. A broken invariant or a sanitizer
# report stops the run, keeps the input under build/fuzz/artifacts/ and fails the script.
#
#   bash scripts/fuzz.sh          # 60 seconds
#   bash scripts/fuzz.sh 600      # longer
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/setup.sh
bash scripts/install-missing.sh clang-14 libclang-rt-14-dev

cmake --preset fuzz
cmake --build --preset fuzz

# New inputs go to the build folder; the seeds in the repository stay as they are.
work=build/fuzz/corpus
artifacts=build/fuzz/artifacts
mkdir -p "$work" "$artifacts"
build/fuzz/fuzz/drill_answers_fuzzer -max_total_time="$seconds" -dict=fuzz/answers.dict \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$work" fuzz/corpus
