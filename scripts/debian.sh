#!/usr/bin/env bash
# Builds Brelin as Debian builds its packages: the upstream tarball from the repository
# (scripts/dist.sh), the source package from it and debian/, and from that the binary
# package in a fresh minimal Debian 12 chroot that holds only what debian/control declares,
# so that a build dependency left out fails the build. Then lintian judges the .dsc, the
# .changes and the .debs as Debian judges its own: an error or a warning fails.
#   scripts/debian.sh [--out FOLDER]    the packages, into FOLDER (default: build-debian)
#   scripts/debian.sh --chroot-only     only make or refresh the chroot
# The chroot is made once with pbuilder and debootstrap, from the Debian archive the machine's
# own apt uses, and kept in BRELIN_CACHE (default: brelin/ in the user's cache folder) with
# the packages it downloaded; each build unpacks it afresh. It is refreshed when a day old.
# DEB_BUILD_OPTIONS is passed on (nocheck, parallel=N); BRELIN_JOBS sets the parallel jobs
# (default: one a processor); BRELIN_DEBIAN_BUILDDIR the folder inside the chroot that it
# builds in (default: /build). Needs root for the chroot: through sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-debian
chroot_only=no
while [ $# -gt 0 ]; do
  case "$1" in
    --out)
      out=$2
      shift 2
      ;;
    --chroot-only)
      chroot_only=yes
      shift
      ;;
    *)
      echo "usage: scripts/debian.sh [--out FOLDER | --chroot-only]" >&2
      exit 2
      ;;
  esac
done
scripts/debian-setup.sh
cache=${BRELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brelin}
jobs=${BRELIN_JOBS:-$(nproc)}
suite=bookworm
arch=$(dpkg --print-architecture)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# The archive and its security updates as the machine's apt has them, else Debian's own.
site() {
  apt-get indextargets --format '$(SITE)' 'Created-By: Packages' "Label: $1" "Codename: $2" \
    2>/dev/null | head -n1
}
mirror=$(site Debian "$suite")
mirror=${mirror:-http://deb.debian.org/debian}
security=$(site Debian-Security "$suite-security")
security=${security:-http://deb.debian.org/debian-security}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# pbuilder runs with a bare environment and reads no user's configuration, only this: the
# apt resolver installs the build dependencies and nothing more. What the build sees is set
# here.
cat >"$work/pbuilderrc" <<EOF
PBUILDERSATISFYDEPENDSCMD=/usr/lib/pbuilder/pbuilder-satisfydepends-apt
BUILDDIR=${BRELIN_DEBIAN_BUILDDIR:-/build}
EOF
pbuilder_in() {
  "${as_root[@]}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent "$@"
}
place=$cache/debian
mkdir -p "$place/aptcache" "$place/build"
# A chroot made with other settings is another chroot.
key=$(printf '%s\n' "$suite" "$arch" "$mirror" "$security" buildd | sha256sum | cut -c1-12)
base=$place/$suite-$arch-$key.tgz
where=(--buildplace "$place/build" --aptcache "$place/aptcache" --configfile "$work/pbuilderrc")

(
  flock 9
  if [ ! -f "$base" ]; then
    echo "debian: making the $suite chroot from $mirror ($base)"
    rm -f "$base.new"
    pbuilder_in pbuilder create --basetgz "$base.new" "${where[@]}" \
      --distribution "$suite" --mirror "$mirror" \
      --othermirror "deb $mirror $suite-updates main|deb $security $suite-security main" \
      --debootstrapopts --variant=buildd >"$place/create.log" 2>&1 ||
      {
        tail -n 40 "$place/create.log"
        echo "debian: making the chroot failed (whole log: $place/create.log)"
        exit 1
      }
    mv "$base.new" "$base"
  elif [ -n "$(find "$base" -mmin +1440)" ]; then
    echo "debian: refreshing the $suite chroot ($base)"
    pbuilder_in pbuilder update --basetgz "$base" "${where[@]}" >"$place/update.log" 2>&1 ||
      {
        tail -n 40 "$place/update.log"
        echo "debian: refreshing the chroot failed (whole log: $place/update.log)"
        exit 1
      }
  fi
) 9>"$place/chroot.lock"
[ "$chroot_only" = yes ] && exit 0

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version%-*}
tarball=$(scripts/dist.sh "$work")
[ "$(basename "$tarball")" = "brelin-$upstream.tar.xz" ] ||
  {
    echo "debian: debian/changelog is at $upstream, the program at $(basename "$tarball")"
    exit 1
  }

# The source package: the upstream tarball as it is, and debian/ from the same tree.
ln "$tarball" "$work/brelin_$upstream.orig.tar.xz"
tar -xf "$tarball" -C "$work"
git archive "$(scripts/dist.sh --tree)" debian | tar -x -C "$work/brelin-$upstream"
(cd "$work" && dpkg-source --build "brelin-$upstream" >/dev/null)
dsc=$work/brelin_$version.dsc

mkdir -p "$out" "$work/result"
rm -f "$out"/brelin*
options="parallel=$jobs${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"
echo "debian: building $(basename "$dsc") in the $suite chroot (DEB_BUILD_OPTIONS=$options)"
log=$out/brelin_${version}_$arch.build
status=0
(
  flock -s 9
  pbuilder_in DEB_BUILD_OPTIONS="$options" pbuilder build --basetgz "$base" "${where[@]}" \
    --buildresult "$work/result" "$dsc"
) 9>"$place/chroot.lock" >"$log" 2>&1 || status=$?
"${as_root[@]}" chown -R "$(id -u):$(id -g)" "$work/result" 2>/dev/null || true
cp "$work/result"/* "$out/" 2>/dev/null || true
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  echo "debian: the build in the chroot failed (exit $status; whole log: $log)"
  exit 1
fi
changes=$out/brelin_${version}_$arch.changes
deb=$out/brelin_${version}_$arch.deb
[ -f "$changes" ] && [ -f "$deb" ] ||
  {
    echo "debian: the build left no $(basename "$changes") or $(basename "$deb"); it left: $(ls "$out")"
    exit 1
  }

# The .changes names the .dsc and every .deb, and lintian judges each of them. A tag the
# packaging overrides, with its reason, in debian/*lintian-overrides does not count.
status=0
lintian --pedantic --info --display-experimental --fail-on error,warning "$changes" ||
  status=$?
if [ "$status" -ne 0 ]; then
  echo "debian: lintian found errors or warnings (exit $status, above)"
  exit 1
fi
echo "debian: the source package: $out/brelin_$version.dsc"
echo "debian: the package to install: $deb"
