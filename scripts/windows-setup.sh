#!/usr/bin/env bash
# Installs what the Windows build and its tests need, where any is missing: the mingw-w64
# cross compiler, Wine to run the result, NSIS, zip and wixl for the three packages,
# osslsigncode to sign them, the host's Qt tools that the cross build of Qt runs, and the
# build dependencies of Debian's source package of Qt's base modules. Then fetches that
# source package into the cache folder it is given, adding a source entry for the machine's
# own archive when apt has none yet.
set -euo pipefail
cache=${1:?usage: windows-setup.sh CACHE_FOLDER}
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
. "$here/packages.sh"

packages=(
  # The cross compiler with POSIX threads, which Qt's threads and std::thread need, and its
  # binary tools (strip, windres, and objdump, which the tests read executables with).
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev
  # Qt's own build: the host tools it runs (moc, rcc, uic) come from Debian's packages.
  qt6-base-dev-tools qt6-base-dev ninja-build perl python3 dpkg-dev
  # Running and testing the result: Wine, a private X server with a window manager.
  wine wine64 xvfb xauth xdotool x11-utils xclip openbox
  # The three packages: the installer, the portable zip (unzip for its test) and the MSI
  # package, made by wixl and read back by msiinfo (msitools); signing them, and a
  # throwaway certificate for the test of signing.
  nsis zip unzip wixl msitools osslsigncode openssl
)
install_missing windows-setup "${packages[@]}"

# The source package of Qt's base modules, from the archive this machine already uses.
mkdir -p "$cache"
if ! ls "$cache"/src/qt6-base-*/CMakeLists.txt >/dev/null 2>&1; then
  if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    # Add source entries beside each binary entry of the machine's own archive.
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      grep -q '^Types:.*deb-src' "$f" && continue
      grep -q '^URIs:.*debian' "$f" || continue
      sed 's/^Types: deb$/Types: deb-src/' "$f" |
        "${as_root[@]}" tee "/etc/apt/sources.list.d/brelin-src-$(basename "$f")" >/dev/null
    done
    if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list &&
      ! grep -q '^deb-src ' /etc/apt/sources.list; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
        "${as_root[@]}" tee /etc/apt/sources.list.d/brelin-src.list >/dev/null
    fi
    apt_update
  fi
  rm -rf "$cache/src" && mkdir -p "$cache/src"
  (cd "$cache/src" && apt-get source --download-only qt6-base &&
    dpkg-source --no-check -x qt6-base_*.dsc)
fi
