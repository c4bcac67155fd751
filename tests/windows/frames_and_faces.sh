#!/usr/bin/env bash
# The unpacked program's windows as Windows makes them, in a fresh Wine prefix, with the
# machine's own faces or (with "bare") none but those the program ships: a fixed screen
# has a border without sizing edges and keeps its size when the window manager is asked to
# make it larger; a resizable one has its sizing border and grows. The title screen's
# Bookman texts take the regular shipped face, not the demibold one: its window has the
# height it has on Linux with the same faces (560 by 270). The year screen's message is
# drawn in a sans face: its box has the size the shipped Liberation Sans gives it, where a
# machine lacks the system's message face. Pictures of the title screen, the message, a
# question and a verdict as drawn are left in WORK_FOLDER/pictures, to set beside the
# desktop gallery.
#   frames_and_faces.sh FOLDER_WITH_BRELIN_EXE TEMPLATE_PREFIX WORK_FOLDER WINDOW_PROBE.exe [bare]
set -u
folder=$(readlink -f "$1") template=$2 work=$3 probe=$4 fonts=${5:-machine}
. "$(dirname "$0")/common.sh"
begin_test "$work"
[ -f "$folder/brelin.exe" ] || fail "no brelin.exe in $folder"
fresh_prefix "$template"
if [ "$fonts" = bare ]; then
  # Wine finds the machine's faces through fontconfig: a configuration with no folders
  # leaves it none.
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/fontconfig" >"$work/fonts.conf"
  export FONTCONFIG_FILE=$work/fonts.conf
fi
start_display "$work"

# The border and the client area's size of the window titled TITLE, as "BORDER|W H".
frame_of() {
  local out
  out=$("$WINE" "$probe" frame "$1" 2>/dev/null | tr -d '\r') || return 1
  printf '%s|%s' "$(sed -n 1p <<<"$out")" "$(sed -n 2p <<<"$out")"
}
# Asks the window manager to make the window in front 120 by 80 pixels larger; prints
# the client size it has then.
try_to_grow() {
  local title=$1 id width height
  id=$(xdotool getactivewindow)
  read -r width height < <(frame_of "$title" | cut -d'|' -f2)
  xdotool windowsize "$id" $((width + 120)) $((height + 80))
  sleep 1.5
  frame_of "$title" | cut -d'|' -f2
}

# A picture of the window in front, as NAME.png.
picture() {
  mkdir -p "$work/pictures"
  import -window "$(xdotool getactivewindow)" "$work/pictures/$1.png" ||
    fail "no picture of $1"
}

(cd "$folder" && exec "$WINE" ./brelin.exe) >"$work/app.log" 2>&1 &
app_pid=$!
expect_front "Brelin Version 6" 120 "at start-up"
title=$(frame_of "Brelin Version 6")
[ "$title" = "fixed border|560 270" ] ||
  fail "the title screen is \"$title\", not fixed at 560 by 270 as on Linux"
picture title
[ "$(try_to_grow "Brelin Version 6")" = "560 270" ] || fail "the fixed title screen could be made larger"
xdotool key --clearmodifiers alt+n
expect_front frmRank 30 "after Next"
xdotool key --clearmodifiers alt+n
expect_front frmPubTime 30 "after Next"
xdotool type --delay 80 1700
xdotool key --clearmodifiers alt+n
expect_front Brelin 30 "the message of a year before 1753"
message=$(frame_of Brelin)
# The message box is sized to its text in its face.
[ "$message" = "fixed border|224 68" ] ||
  fail "the message box is \"$message\", not 224 by 68 as in the sans face"
picture message
xdotool key --clearmodifiers Return
expect_front frmPubTime 30 "after the message closed"
xdotool type --delay 80 1980
xdotool key --clearmodifiers alt+n
expect_front frmConserve 30 "after the year"
picture frmConserve
# "Conserved", two options up from "Neither?", then Next: the resizable question after it.
xdotool key --clearmodifiers Up Up
xdotool key --clearmodifiers alt+n
expect_front frmConserveUnlist 30 "after Conserved"
unlist=$(frame_of frmConserveUnlist)
[ "${unlist%%|*}" = "sizing border" ] || fail "the resizable screen has a \"${unlist%%|*}\""
grown=$(try_to_grow frmConserveUnlist)
[ "$grown" != "${unlist#*|}" ] || fail "the resizable screen could not be made larger (${unlist#*|})"
# No, the button after Yes, leads to a verdict, whose Exit ends the program.
xdotool key --clearmodifiers Tab space
expect_front frmCorrect 30 "after No"
picture frmCorrect
xdotool key --clearmodifiers alt+e
expect_exit "the program"
passed=yes
echo "frames and faces under Wine ($fonts faces): passed"
