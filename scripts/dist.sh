#!/usr/bin/env bash
# Makes the upstream tarball, brelin-VERSION.tar.xz, from the repository: the tracked files
# as they stand in the work tree (the last commit, with any change not yet committed), under
# brelin-VERSION/, less debian/, which is the Debian packaging and goes in the Debian source
# package of its own. The same commit always gives the same bytes. Prints the tarball's path.
#   scripts/dist.sh [FOLDER]    into FOLDER (default: the current folder)
#   scripts/dist.sh --tree      prints the tree the tarball is made from
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
# A change not yet committed is taken as a commit of the work tree that no branch holds.
snapshot=$(git -C "$repo" stash create)
snapshot=${snapshot:-$(git -C "$repo" rev-parse HEAD)}
if [ "${1:-}" = --tree ]; then
  git -C "$repo" rev-parse "$snapshot^{tree}"
  exit 0
fi
folder=$(cd "${1:-.}" && pwd)
version=$(git -C "$repo" show "$snapshot:CMakeLists.txt" |
  sed -n 's/^project(Brelin VERSION \([0-9.]*\) .*/\1/p')
[ -n "$version" ] || { echo "dist: no version in CMakeLists.txt's project()" >&2; exit 1; }
tarball=$folder/brelin-$version.tar.xz
# One thread: xz's threaded output depends on the number of threads.
git -C "$repo" archive --format=tar --prefix="brelin-$version/" "$snapshot" -- . ':(exclude)debian' |
  xz -6 -T1 >"$tarball"
echo "$tarball"
