#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRELIN_TESTS=OFF
cmake --build build --parallel "${BRELIN_JOBS:-$(nproc)}" --target brelin
exec build/app/brelin
