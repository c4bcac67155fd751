#!/usr/bin/env bash
# Installs into a scratch prefix and builds the Debian package, then checks what they hold.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/brelin share/applications/brelin.desktop share/icons/hicolor/scalable/apps/brelin.svg; do
  [ -f "$work/prefix/$f" ] || { echo "missing $f"; exit 1; }
done
desktop=$work/prefix/share/applications/brelin.desktop
grep -qx 'Name=Brelin' "$desktop" || { echo "desktop entry has no Name=Brelin"; exit 1; }
grep -qx 'Categories=Education;Science;' "$desktop" || { echo "desktop entry categories"; exit 1; }
grep -q '^Comment=.' "$desktop" || { echo "desktop entry has no comment"; exit 1; }
grep -q '<svg' "$work/prefix/share/icons/hicolor/scalable/apps/brelin.svg" || { echo "icon is no SVG"; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null 2>&1)
deb=$(ls "$work"/brelin_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 fonts-liberation2 fonts-urw-base35; do
  [[ "$depends" == *"$d"* ]] || { echo "package does not depend on $d: $depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
[[ "$contents" == *"./usr/bin/brelin"* ]] || { echo "package lacks the program"; exit 1; }
echo "1 passed, 0 failed"
