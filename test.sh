#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build with warnings as errors, and
# once more with the address, undefined-behaviour and leak sanitizers, as the CMake presets
# test and asan define them; the page is built first, and the first build's tests open it in
# Chromium and Firefox. BRELIN_JOBS caps the parallel jobs (default: one a processor).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# The page, which the browser tests of the first build open.
scripts/web.sh
jobs=${BRELIN_JOBS:-$(nproc)}
for preset in test asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$jobs"
  ctest --preset "$preset" --parallel "$jobs"
done
