#!/usr/bin/env bash
# Starts the real program under a private X server, finds its title window, presses Next
# from the keyboard and waits for the rank screen. Stops only what it started.
set -u
program=$1
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
. "$(dirname "$0")/../support/private_x.sh"
work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  stop_private_x
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_private_x "$work" || exit 1
unset QT_QPA_PLATFORM

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

find_window() {
  for _ in $(seq 200); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

title=$(find_window "Brelin Version 6") || { echo "no title window"; cat "$work/app.log"; exit 1; }
echo "title window $title"
xdotool windowfocus --sync "$title" 2>/dev/null || true
sleep 0.3
# Alt+N is the access key of "&Next".
xdotool key alt+n
rank=$(find_window "frmRank") || { echo "no rank window after Next"; cat "$work/app.log"; exit 1; }
echo "rank window $rank"
kill -0 "$app_pid" || { echo "program died"; exit 1; }
echo "1 passed, 0 failed"
