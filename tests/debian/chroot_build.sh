#!/usr/bin/env bash
# The Debian package as Debian builds it: scripts/debian.sh makes the source package and
# builds it, tests included, in the clean chroot, and lintian finds no error or warning in
# the .dsc, the .changes or the .debs. Then the package is checked against the CPack one:
# the same files, the same dependencies, the same hardening. And a second build of the same
# source, elsewhere in the chroot, with another number of jobs and without the tests, gives
# the same bytes.
#   tests/debian/chroot_build.sh [CPACK_DEB]
# The CPack package is the one given, else the one ./test.sh leaves in
# build-test/package-check/, else one built here in Release.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
. "$repo/tests/install/common.sh"
cd "$repo"
scripts/debian-setup.sh
need hardening-check devscripts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=${BRELIN_JOBS:-$(nproc)}

# build FOLDER [VAR=VALUE...]: scripts/debian.sh into FOLDER, its output kept in FOLDER.log.
build() {
  local folder=$1 status=0
  shift
  env "$@" scripts/debian.sh --out "$folder" >"$folder.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$folder.log"
    fail "scripts/debian.sh failed (exit $status, above)"
  fi
}

start=$SECONDS
build "$work/first" BRELIN_JOBS="$jobs"
echo "built and tested in the chroot in $((SECONDS - start)) s; lintian said:"
sed -n '/^[EWIPXO]: /p' "$work/first.log"
debs=("$work"/first/brelin_*_"$(dpkg --print-architecture)".deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "the chroot build left no brelin_*.deb"
# The tests ran in the chroot, and those left out were named with what they need.
logs=("$work"/first/brelin_*.build)
grep -q '^Left out of the package build, needs-window-manager: ' "${logs[0]}" ||
  fail "the build log names no test left out for needing a window manager"
grep -E '^[0-9]+% tests passed, 0 tests failed out of [0-9]+' "${logs[0]}" ||
  fail "the build log shows no run of the tests"

cpack=${1:-}
if [ -z "$cpack" ]; then
  found=("$repo"/build-test/package-check/brelin_*.deb)
  cpack=${found[0]}
fi
if [ ! -f "$cpack" ]; then
  echo "no CPack package given or in build-test/package-check: building one in Release"
  # Beside the folders the two packages are unpacked into below, not in one of them.
  run "configuring the CPack build" cmake -S . -B "$work/cpack-build" -DCMAKE_BUILD_TYPE=Release \
    -DBRELIN_TESTS=OFF
  run "building the CPack build" cmake --build "$work/cpack-build" --parallel "$jobs"
  run "cpack -G DEB" sh -c "cd '$work/cpack-build' && cpack -G DEB"
  found=("$work"/cpack-build/brelin_*.deb)
  cpack=${found[0]}
fi

# The same files, with the same kinds, modes and owners, and Debian's additions: its own
# changelog, which policy asks of every package built from a source package with an upstream
# tarball, beside the upstream changelog that both hold, and lintian's override of the note
# that the first upload closes no ITP bug (there is none yet).
listing() {
  dpkg-deb -c "$1" | awk '$6 != "./" { print $1, $2, $6 }' | sort -k3
}
additions=(./usr/share/doc/brelin/changelog.Debian.gz ./usr/share/lintian/
  ./usr/share/lintian/overrides/ ./usr/share/lintian/overrides/brelin)
listing "$deb" >"$work/debian.list"
for f in "${additions[@]}"; do
  grep -q " $f\$" "$work/debian.list" || fail "the package lacks $f"
done
grep -v -F -x -f <(for f in "${additions[@]}"; do grep " $f\$" "$work/debian.list"; done) \
  "$work/debian.list" >"$work/debian.files"
listing "$cpack" >"$work/cpack.files"
diff -u "$work/cpack.files" "$work/debian.files" >"$work/files.diff" ||
  {
    cat "$work/files.diff"
    fail "the chroot's package and the CPack package hold other files (-CPack +chroot)"
  }
echo "the same $(wc -l <"$work/cpack.files") files and folders as $(basename "$cpack"), and Debian's: ${additions[*]}"

# Every package the CPack one depends on, the chroot's depends on too.
names() {
  dpkg-deb -f "$1" Depends | tr ',|' '\n\n' | sed 's/(.*//;s/ //g' | sed '/^$/d' | sort -u
}
lacking=$(comm -23 <(names "$cpack") <(names "$deb"))
[ -z "$lacking" ] || fail "the chroot's package does not depend on $(echo $lacking): $(dpkg-deb -f "$deb" Depends)"
for field in Package Section Priority Maintainer Description; do
  [ "$(dpkg-deb -f "$deb" $field)" = "$(dpkg-deb -f "$cpack" $field)" ] ||
    fail "$field differs: the chroot's $(dpkg-deb -f "$deb" $field), CPack's $(dpkg-deb -f "$cpack" $field)"
done

# The same hardening, and none missing of what Debian 12 hardens with. Control-flow
# protection is not in Debian 12's flags (dpkg-buildflags has it from Debian 13 on), nor in
# the project's own: hardening-check still shows whether it is there, alike for both.
for which in cpack debian; do
  package=$cpack
  [ "$which" = debian ] && package=$deb
  mkdir "$work/$which"
  dpkg-deb -x "$package" "$work/$which"
  status=0
  hardening-check --nocfprotection "$work/$which/usr/bin/brelin" | tail -n +2 >"$work/$which.hardening" || status=$?
  echo "$status" >"$work/$which.status"
done
diff -u "$work/cpack.hardening" "$work/debian.hardening" ||
  fail "hardening-check judges the two programs otherwise (-CPack +chroot)"
[ "$(cat "$work/debian.status")" -eq 0 ] ||
  {
    cat "$work/debian.hardening"
    fail "hardening-check finds hardening missing (above)"
  }
echo "hardening-check, alike for both:"
cat "$work/debian.hardening"

# Reproducible: the same source built again gives the same bytes.
start=$SECONDS
build "$work/second" BRELIN_JOBS=$((jobs > 1 ? jobs - 1 : 2)) BRELIN_DEBIAN_BUILDDIR=/build/again \
  DEB_BUILD_OPTIONS=nocheck
echo "built again without the tests in $((SECONDS - start)) s"
for first in "$work"/first/*.deb; do
  second=$work/second/$(basename "$first")
  [ -f "$second" ] || fail "the second build made no $(basename "$first")"
  if ! cmp -s "$first" "$second"; then
    echo "$(basename "$first") differs between the two builds:"
    for part in first second; do
      mkdir -p "$work/$part.x"
      dpkg-deb -R "$work/$part/$(basename "$first")" "$work/$part.x"
      (cd "$work/$part.x" && find . -type f -exec sha256sum {} + | sort -k2) >"$work/$part.sums"
    done
    diff -u "$work/first.sums" "$work/second.sums" || true
    fail "two builds of the same source gave other bytes (files that differ above)"
  fi
done
echo "two builds gave the same bytes: $(cd "$work/first" && ls ./*.deb | sed 's|^\./||' | tr '\n' ' ')"
echo "1 passed, 0 failed"
