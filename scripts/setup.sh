#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its packaging need, where any is
# missing. The list names everything, on the assumption of a bare Debian base system:
# nothing is left to what a machine happens to hold already.
set -euo pipefail
. "$(dirname "$0")/packages.sh"
packages=(
  # Building: compiler, CMake, Qt, XCB (read at start-up) and the test and benchmark frameworks.
  cmake g++ make pkg-config binutils qt6-base-dev libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # What the program needs at run time beyond what its libraries bring: the SVG plugin for
  # its icon and the faces its screens' fonts map to.
  libqt6svg6 fonts-liberation2 fonts-urw-base35
  # The real program under a private X server, driven from the keyboard and the pointer; its
  # system calls traced for files and programs it must not touch; its clipboard read with
  # xclip and kept after it ends by a clipboard manager written with python3-xlib; the fonts
  # it reads listed once by fontconfig before it starts, as a desktop does.
  xvfb xauth xdotool strace xclip python3-xlib fontconfig
  # The screens under a window manager, read from outside (window properties, pictures of
  # windows), and the dark desktop looks they are checked under: a qt6ct colour scheme and
  # the Adwaita styles.
  openbox x11-utils imagemagick qt6ct adwaita-qt6
  # The fuzzer: clang and its runtime (sanitizer and libFuzzer libraries); the formatter the
  # sources follow.
  clang libclang-rt-14-dev clang-format
  # Memory check of a road on real dialogs.
  valgrind
  # The accessibility tree of the running program, read over AT-SPI from Python.
  at-spi2-core dbus-x11 python3 python3-pyatspi gir1.2-atspi-2.0
  # The Debian package: cpack's shared-library dependencies (dpkg-shlibdeps, file), and the
  # checks of the package, its desktop entry and its AppStream metadata.
  dpkg-dev file lintian appstream desktop-file-utils
)
install_missing setup "${packages[@]}"
