#!/usr/bin/env bash
# Builds Qt's Core, Gui and Widgets for Windows, with the Windows platform plugin and the
# Windows styles, from Debian's source package of Qt's base modules, once: into a folder of
# the cache keyed by Qt's version and everything that shapes the build (the source
# package's version, the options, the toolchain file, the cross compiler's version). Prints that folder. A later run finds it
# and prints it at once.
#   windows-qt.sh CACHE_FOLDER [JOBS]
set -euo pipefail
cache=${1:?usage: windows-qt.sh CACHE_FOLDER [JOBS]}
jobs=${2:-4}
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../cmake/mingw-w64-x86_64.cmake
src=$(ls -d "$cache"/src/qt6-base-*/ 2>/dev/null | head -n 1)
[ -n "$src" ] && [ -f "$src/CMakeLists.txt" ] || {
  echo "windows-qt: no Qt source in $cache/src (scripts/windows-setup.sh fetches it)" >&2
  exit 1
}
version=$(sed -n 's/^set(QT_REPO_MODULE_VERSION "\([0-9.]*\)")/\1/p' "$src/.cmake.conf" 2>/dev/null | head -n 1)
[ -n "$version" ] || version=$(basename "$src" | sed 's/^qt6-base-//; s/+.*//')

# Shared libraries: the program's folder holds Qt's DLLs, which a user may replace with
# their own build. Only the modules and features the program uses; no tablet events, as
# Debian's source leaves out the header they need.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_GENERATE_SBOM=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_sql_sqlite=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=ON
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
)
key=$( {
  echo "$version"
  sed -n 's/^Version: //p' "$src"/../qt6-base_*.dsc
  printf '%s\n' "${options[@]}"
  cat "$toolchain"
  x86_64-w64-mingw32-g++-posix --version | head -n 1
} | sha256sum | cut -c1-16)
prefix=$cache/qt-$version-windows-$key
if [ -f "$prefix/.built" ]; then
  # Gathered anew each time (it takes a moment), so that they follow the list of parts.
  "$here/windows-qt-licences.sh" "$src" "$prefix" >&2
  echo "$prefix"
  exit 0
fi

# The toolchain file goes into the cache beside the build, since Qt's installed CMake files
# remember its path for the builds that use them.
build=$cache/qt-$version-windows-$key.build
rm -rf "$build" "$prefix"
mkdir -p "$build" "$prefix"
cp "$toolchain" "$prefix/toolchain.cmake"
host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep '/cmake/Qt6/Qt6Config.cmake$' | head -n 1)")")
{
  cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    "${options[@]}" &&
    cmake --build "$build" --parallel "$jobs" &&
    cmake --install "$build"
} >"$build.log" 2>&1 || {
  tail -n 60 "$build.log" >&2
  echo "windows-qt: the Qt build failed; its log: $build.log" >&2
  exit 1
}
rm -rf "$build"
"$here/windows-qt-licences.sh" "$src" "$prefix" >&2
touch "$prefix/.built"
echo "$prefix"
