#!/usr/bin/env bash
# The program started where no display can be opened or drawn on: no DISPLAY, an X display
# that is not there, Wayland with no compositor, an X display of 256 colours (a private X
# server of its own). Each time it must say so in one line naming the display, end with
# status 1 and leave no core dump.
#   no_display.sh PROGRAM QT_PLATFORM_PLUGIN_FOLDER
set -u
program=$1
plugins=$2
work=$(mktemp -d)
. "$(dirname "$0")/../support/private_x.sh"
trap 'stop_private_x; rm -rf "$work"' EXIT
start_private_x "$work" 1024x768 8 || exit 1
poor=$DISPLAY
unset DISPLAY
failed=0
# Wayland with no compositor: the display is the cause where the plugin is installed, and
# otherwise the missing plugin is.
wayland_cause="\"brelin-no-compositor\""
compgen -G "$plugins/libqwayland*" >/dev/null || wayland_cause="qt6-wayland"
# Cases: what is set in the environment | a word the line must name.
cases=(
  "|DISPLAY is not set"
  "DISPLAY=:4711|\":4711\""
  "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=brelin-no-compositor|$wayland_cause"
  "DISPLAY=$poor|\"$poor\" has 8-bit colour"
)
for case in "${cases[@]}"; do
  settings=${case%%|*}
  names=${case#*|}
  # A core dump would be written to the working folder, here an empty one of our own.
  (cd "$work" && ulimit -c unlimited &&
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work" $settings \
      timeout 20 "$program" >"$work/out" 2>"$work/err")
  status=$?
  lines=$(grep -c . "$work/err")
  what="${settings:-nothing set}"
  if [ "$status" -ne 1 ]; then
    echo "FAILED $what: status $status, not 1"; failed=1
  elif [ "$lines" -ne 1 ] || ! grep -qF "$names" "$work/err" || ! grep -qi display "$work/err"; then
    echo "FAILED $what: not one line naming $names:"; sed 's/^/  /' "$work/err"; failed=1
  elif [ -s "$work/out" ] || compgen -G "$work/core*" >/dev/null; then
    echo "FAILED $what: output or a core dump left behind"; failed=1
  else
    echo "passed $what: $(cat "$work/err")"
  fi
  rm -f "$work"/core* "$work/out" "$work/err"
done
exit $failed
