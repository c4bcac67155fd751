#!/usr/bin/env bash
# The program reads no command line: started with Qt's own options, which would put it
# off the screen, recolour and mirror it, it still opens its title screen on the display,
# cyan. Run on a display with a window manager (with_window_manager.sh).
set -u
program=$1
work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
printf 'QDialog { background: red; }\n' >"$work/red.qss"
"$program" -platform offscreen -stylesheet "$work/red.qss" -reverse >"$work/app.log" 2>&1 &
app_pid=$!
id=""
for _ in $(seq 100); do
  id=$(xdotool search --name '^Brelin Version 6$' 2>/dev/null | head -n1)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] || { echo "no title screen on the display"; cat "$work/app.log"; echo "0 passed, 1 failed"; exit 1; }
sleep 0.5
# A pixel of the window's ground, left of the texts and clear of the buttons.
colour=$(import -window "$id" -crop 1x1+4+4 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1)
if [ "$colour" != "#00FFFF" ]; then
  echo "the title screen's ground is $colour, not cyan"
  echo "0 passed, 1 failed"
  exit 1
fi
kill -0 "$app_pid" || { echo "the program died"; echo "0 passed, 1 failed"; exit 1; }
echo "1 passed, 0 failed"
