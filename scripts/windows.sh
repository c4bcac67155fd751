#!/usr/bin/env bash
# Sets up, builds Brelin for Windows with the mingw-w64 cross compiler and the Qt that
# scripts/windows-qt.sh builds once into the cache, and makes the three Windows packages in
# the build folder: the installer, the portable zip and the MSI package, signed where a
# code-signing certificate is given (scripts/windows-sign.sh names the variables). With
# --test it then runs the Windows build's tests under Wine.
#   scripts/windows.sh [--test]
# BRELIN_JOBS caps the parallel jobs (default: one a processor); BRELIN_CACHE is where Qt's
# source and build are kept (default: brelin/ in the user's cache folder);
# BRELIN_WINDOWS_BUILD is the build folder (default: build-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
run_tests=no
case "${1:-}" in
  --test) run_tests=yes ;;
  "") ;;
  *)
    echo "usage: scripts/windows.sh [--test]" >&2
    exit 2
    ;;
esac
cache=${BRELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brelin}
jobs=${BRELIN_JOBS:-$(nproc)}
build=${BRELIN_WINDOWS_BUILD:-build-windows}

scripts/windows-setup.sh "$cache"
qt=$(scripts/windows-qt.sh "$cache" "$jobs")
host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep '/cmake/Qt6/Qt6Config.cmake$' | head -n 1)")")
# A build folder configured with another Qt (another version or other options) starts anew:
# its cache would still point at the other one.
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -qx "BRELIN_WINDOWS_PREFIXES:[A-Z]*=$qt" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DBRELIN_WINDOWS_PREFIXES="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBRELIN_WERROR=ON
cmake --build "$build" --parallel "$jobs"
(cd "$build" && cpack)
echo "windows: the installer:    $build/brelin-6.0-setup.exe"
echo "windows: the portable zip: $build/brelin-6.0-portable.zip"
echo "windows: the MSI package:  $build/brelin-6.0.msi"
if scripts/windows-sign.sh --configured; then
  echo "windows: signed: brelin.exe, the uninstallers, the installer and the MSI package"
else
  echo "windows: unsigned: no code-signing certificate given (BRELIN_SIGN_PKCS12, or a token's"
  echo "         BRELIN_SIGN_PKCS11_MODULE and BRELIN_SIGN_KEY; see scripts/windows-sign.sh)"
fi
if [ "$run_tests" = yes ]; then
  ctest --test-dir "$build" --label-regex windows --output-on-failure --parallel "$jobs"
fi
