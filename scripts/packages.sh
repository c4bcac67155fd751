# Sourced by the set-up scripts: installs the Debian packages named that are missing, with
# apt-get, through sudo when not root.
#   install_missing WHO PACKAGE...    WHO names the script in what it prints
#   apt_update                        refreshes the package lists
# Another apt or dpkg at work (a second set-up, the desktop's updates) is waited for: the
# installation waits for dpkg's lock itself, and a refresh that found the lists locked, or
# the archive unreachable, is tried again for up to fifteen minutes.

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

apt_update() {
  local tries=0
  until "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update; do
    tries=$((tries + 1))
    if [ "$tries" -ge 60 ]; then
      echo "the package lists could not be refreshed (above)" >&2
      return 1
    fi
    echo "the package lists are in use or out of reach; trying again in 15 s" >&2
    sleep 15
  done
}

install_missing() {
  local who=$1 p
  shift
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "$who: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "$who: these packages are missing and sudo is not installed; as root, run:"
    echo "  apt-get install --no-install-recommends ${missing[*]}"
    return 1
  fi
  apt_update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
}
