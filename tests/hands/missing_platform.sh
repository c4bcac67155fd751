#!/usr/bin/env bash
# QT_QPA_PLATFORM names a platform whose plugin is not installed (Wayland without
# qt6-wayland, as sessions on sway set it for every program), with a Wayland socket in the
# runtime folder: where an X display works the program comes up on it, saying in one line
# which plugin is missing and where it went instead, and Exit ends it with status 0. Where
# no X display is named the line names the missing plugin, and the status is 1.
#   missing_platform.sh PROGRAM QT_PLATFORM_PLUGIN_FOLDER
set -u
program=$1
plugins=$2
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
. "$(dirname "$0")/../support/private_x.sh"
work=$(mktemp -d)
app_pid=""
socket_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$socket_pid" ] && kill "$socket_pid" 2>/dev/null
  stop_private_x
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_private_x "$work" || exit 1
display=$DISPLAY
mkdir -m 700 "$work/run"
# A listening Wayland socket: the program must not take the plugin's absence for its fault.
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen()
print("ready", flush=True)
time.sleep(600)' "$work/run/wayland-0" >"$work/socket" &
socket_pid=$!
for _ in $(seq 100); do
  grep -q ready "$work/socket" && break
  sleep 0.1
done

# The platforms tried: one no plugin provides anywhere, and Wayland where its plugin is
# missing here.
platforms=(brelin-nowhere)
if compgen -G "$plugins/libqwayland*" >/dev/null; then
  echo "the Wayland plugin is installed: its absence is not tried"
else
  platforms+=(wayland)
fi
failed=0
for platform in "${platforms[@]}"; do
  # An X display that works: the program comes up there and says why.
  env -u DBUS_SESSION_BUS_ADDRESS DISPLAY="$display" XDG_RUNTIME_DIR="$work/run" \
    WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM="$platform" "$program" >"$work/out" 2>"$work/err" &
  app_pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(DISPLAY=$display xdotool search --all --onlyvisible --pid "$app_pid" --name '^Brelin Version 6$' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "FAILED $platform with an X display: no title screen:"
    sed 's/^/  /' "$work/err"
    failed=1
  else
    DISPLAY=$display xdotool windowfocus --sync "$window" key alt+x  # "E&xit"
  fi
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$app_pid" 2>/dev/null
  wait "$app_pid"
  status=$?
  app_pid=""
  if [ -n "$window" ]; then
    if [ "$status" -ne 0 ]; then
      echo "FAILED $platform with an X display: status $status after Exit"; failed=1
    elif [ "$(grep -c . "$work/err")" -ne 1 ] || ! grep -qF "plugin \"$platform\" is not installed" "$work/err" ||
      ! grep -qF "X display \"$display\"" "$work/err"; then
      echo "FAILED $platform with an X display: not one line naming the plugin and the display:"
      sed 's/^/  /' "$work/err"; failed=1
    else
      echo "passed $platform with an X display: $(cat "$work/err")"
    fi
  fi

  # No X display named: the missing plugin is the cause told.
  env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY=wayland-0 \
    QT_QPA_PLATFORM="$platform" timeout 20 "$program" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne 1 ] || [ "$(grep -c . "$work/err")" -ne 1 ] ||
    ! grep -qF "plugin \"$platform\" is not installed" "$work/err"; then
    echo "FAILED $platform without an X display: status $status and:"
    sed 's/^/  /' "$work/err"; failed=1
  else
    echo "passed $platform without an X display: $(cat "$work/err")"
  fi
done
exit $failed
