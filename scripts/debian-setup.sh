#!/usr/bin/env bash
# Installs what building the Debian packages in a clean chroot and judging them needs, where
# any is missing: pbuilder and debootstrap to make the chroot and build in it, with the
# archive's keyring to check what debootstrap fetches; git and xz for the upstream tarball;
# dpkg-source for the source package; lintian to judge the packages and devscripts for
# hardening-check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
. "$here/packages.sh"
packages=(pbuilder debootstrap debian-archive-keyring git xz-utils dpkg-dev lintian devscripts)
install_missing debian-setup "${packages[@]}"
