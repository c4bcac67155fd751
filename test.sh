#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build with warnings as errors, and
# once more with the address, undefined-behaviour and leak sanitizers. BRELIN_JOBS caps the
# parallel jobs (default: one a processor).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=${BRELIN_JOBS:-$(nproc)}
for variant in test asan; do
  extra=()
  [ "$variant" = asan ] && extra=(-DBRELIN_SANITIZE=ON)
  cmake -S . -B "build-$variant" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELIN_WERROR=ON "${extra[@]}"
  cmake --build "build-$variant" --parallel "$jobs"
  ctest --test-dir "build-$variant" --output-on-failure --parallel "$jobs"
done
