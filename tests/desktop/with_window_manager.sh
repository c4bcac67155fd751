#!/usr/bin/env bash
# Runs a command on a private X server of the given size with openbox managing its
# windows, then stops both. Usage: with_window_manager.sh WIDTHxHEIGHT command [args...]
# Only what this script started is stopped, by its process id.
set -u
size=$1
shift
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
. "$(dirname "$0")/../support/private_x.sh"
work=$(mktemp -d)
cleanup() {
  stop_private_x
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_private_x "$work" "$size" || exit 1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The command reads no user's settings either.
export XDG_CONFIG_HOME=$work/config
start_openbox "$work" || exit 1

"$@"
status=$?
kill -0 "$openbox_pid" 2>/dev/null || { echo "openbox died"; cat "$work/openbox.log"; exit 1; }
exit $status
