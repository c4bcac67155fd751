#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build with warnings as errors, and
# once more with the address, undefined-behaviour and leak sanitizers, as the CMake presets
# test and asan define them. BRELIN_JOBS caps the parallel jobs (default: one a processor).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs=${BRELIN_JOBS:-$(nproc)}
for preset in test asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$jobs"
  ctest --preset "$preset" --parallel "$jobs"
done
