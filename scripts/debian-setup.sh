#!/usr/bin/env bash
# Installs what building the Debian packages in a clean chroot and judging them needs, where
# any is missing: pbuilder and debootstrap to make the chroot and build in it, with the
# archive's keyring to check what debootstrap fetches; git and xz for the upstream tarball;
# dpkg-source for the source package; lintian to judge the packages and devscripts for
# hardening-check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
packages=(pbuilder debootstrap debian-archive-keyring git xz-utils dpkg-dev lintian devscripts)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "debian-setup: installing ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "debian-setup: these packages are missing and sudo is not installed; as root, run:"
      echo "  apt-get install --no-install-recommends ${missing[*]}"
      exit 1
    }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
fi
