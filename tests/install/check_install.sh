#!/usr/bin/env bash
# Installs into a scratch prefix and builds the Debian package, then checks what they hold.
# Leaves the package in the given folder for the lintian check:
#   check_install.sh BUILD_FOLDER PACKAGE_FOLDER
set -euo pipefail
. "$(dirname "$0")/common.sh"
build=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=org.example.brelin

run "cmake --install into a scratch prefix" cmake --install "$build" --prefix "$work/prefix"
prefix=$work/prefix
for f in bin/brelin share/applications/brelin.desktop share/icons/hicolor/scalable/apps/brelin.svg \
         share/man/man1/brelin.1.gz share/doc/brelin/changelog.gz share/doc/brelin/copyright \
         share/metainfo/$id.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "the installation lacks $f; it holds: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
done

desktop=$prefix/share/applications/brelin.desktop
grep -qx 'Name=Brelin' "$desktop" || fail "desktop entry has no Name=Brelin"
grep -qx 'Exec=brelin' "$desktop" || fail "desktop entry does not start brelin"
# A program of windows alone: a launcher opens no terminal beside it.
grep -qx 'Terminal=false' "$desktop" || fail "desktop entry asks for a terminal: $(grep Terminal "$desktop")"
grep -qx 'Categories=Education;Science;Biology;' "$desktop" || fail "desktop entry categories: $(grep Categories "$desktop")"
grep -q '^Comment=.' "$desktop" || fail "desktop entry has no comment"
keywords=$(sed -n 's/^Keywords=//p' "$desktop")
for k in botany nomenclature "plant names" taxonomy; do
  [[ ";$keywords" == *";$k;"* ]] || fail "desktop entry keywords lack \"$k\": Keywords=$keywords"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/brelin.svg" || fail "icon is no SVG"

man=$prefix/share/man/man1/brelin.1.gz
gzip_is_reproducible "$man"
gzip -dc "$man" | grep -q '^\.TH BRELIN 1 ' || fail "brelin.1.gz is no manual page of section 1"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS USAGE FILES; do
  gzip -dc "$man" | grep -qx "\.SH $section" || fail "the manual page has no $section section"
done

doc=$prefix/share/doc/brelin
gzip_is_reproducible "$doc/changelog.gz"
gzip -dc "$doc/changelog.gz" > "$work/changelog"
run "dpkg-parsechangelog on the installed changelog" dpkg-parsechangelog -l "$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format: $(head -n1 "$doc/copyright")"
grep -qx 'License: Expat' "$doc/copyright" || fail "the copyright file names no Expat (MIT) licence"
# A software centre starts the program through the desktop entry the metadata names.
launchable=$(sed -n 's/.*<launchable type="desktop-id">\([^<]*\)<.*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")
[ -n "$launchable" ] && [ -f "$prefix/share/applications/$launchable" ] \
  || fail "the AppStream metadata launches \"$launchable\", a desktop entry the installation lacks"
release_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml" | head -n1)

status=0
output=$(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAILED: cpack -G DEB (exit $status)"
  printf '%s\n' "$output"
  # cpack points to its logs, which go with the scratch folder: show them here.
  find "$work/_CPack_Packages" -name '*.log' 2>/dev/null | while read -r log; do
    echo "--- $log"; cat "$log"
  done
  exit 1
fi
debs=("$work"/brelin_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no brelin_*.deb; it made: $(ls "$work")"
deb=${debs[0]}

version=$(dpkg-deb -f "$deb" Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's last entry is $changelog_version, the package $version"
[ "$release_version" = "$version" ] || fail "the AppStream metadata's last release is $release_version, the package $version"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer is no 'Name <address>': $maintainer"
description=$(dpkg-deb -f "$deb" Description)
[ "$(printf '%s\n' "$description" | wc -l)" -ge 4 ] || fail "the package has no extended description: $description"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 fonts-liberation2 fonts-urw-base35; do
  [[ "$depends" == *"$d"* ]] || fail "package does not depend on $d: $depends"
done
contents=$(dpkg-deb -c "$deb")
for f in usr/bin/brelin usr/share/applications/brelin.desktop usr/share/icons/hicolor/scalable/apps/brelin.svg \
         usr/share/man/man1/brelin.1.gz usr/share/doc/brelin/changelog.gz usr/share/doc/brelin/copyright \
         usr/share/metainfo/$id.metainfo.xml; do
  [[ "$contents" == *" ./$f"* ]] || fail "the package lacks /$f; it holds:"$'\n'"$contents"
done

mkdir -p "$out"
rm -f "$out"/brelin_*.deb
cp "$deb" "$out/"
echo "package $out/$(basename "$deb") checked"
echo "1 passed, 0 failed"
