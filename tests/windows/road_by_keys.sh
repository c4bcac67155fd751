#!/usr/bin/env bash
# The real brelin.exe under Wine on a private X server with a window manager, driven from
# the keyboard alone: from the title screen through the rank and the year, where two years
# are refused each with its message, to the Invalid verdict, Back to the question before it
# and forward again, and Exit. After each key the window in front must be the next screen.
# The message's text is read as a Windows user copies it: Ctrl+C on the message box. The
# program must end with status 0, and leave no file in the user's profile and no registry
# key of its own.
#   road_by_keys.sh FOLDER_WITH_BRELIN_EXE TEMPLATE_PREFIX WORK_FOLDER
set -u
folder=$(readlink -f "$1") template=$2 work=$3
. "$(dirname "$0")/common.sh"
begin_test "$work"
[ -f "$folder/brelin.exe" ] || fail "no brelin.exe in $folder"
fresh_prefix "$template"
start_display "$work"
profile_before=$(cd "$WINEPREFIX/drive_c/users" && find . | sort)
registry_before=$(grep -h '^\[' "$WINEPREFIX"/*.reg | sed 's/ [0-9]*$//' | sort)

(cd "$folder" && exec "$WINE" ./brelin.exe) >"$work/app.log" 2>&1 &
app_pid=$!

# Each step: the keys, then the title of the screen that must be in front after them.
key() { xdotool key --clearmodifiers "$@"; }
step() {
  local keys=$1 title=$2
  key $keys
  expect_front "$title" 30 "after $keys"
}

# The message in front, titled Brelin, says TEXT; Return closes it and the year screen is
# in front again.
message_says() {
  local text=$1 copied=""
  expect_front "Brelin" 30 "the message \"$text\""
  for _ in $(seq 50); do
    key ctrl+c
    sleep 0.2
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r')
    [ -n "$copied" ] && break
  done
  # Qt copies a message box as Windows does: a separator, the title, a separator, the text.
  [ "$(printf '%s\n' "$copied" | sed -n 2p)" = "Brelin" ] ||
    fail "the message's copied title: $copied"
  [ "$(printf '%s\n' "$copied" | sed -n 4p)" = "$text" ] ||
    fail "the message reads \"$(printf '%s\n' "$copied" | sed -n 4p)\", not \"$text\""
  printf '' | xclip -selection clipboard
  key Return
  # The Return that closed the message before hid it as it went down, and its release can
  # come after the window is gone. Wine then never hears of the release, keeps the key down,
  # and hands this press on as the held key's repeat, which the program ignores as it
  # ignores every repeat (Windows itself keeps a key's state whatever window it went to).
  # A second press is a press again.
  is_front_within frmPubTime 3 || key Return
  expect_front "frmPubTime" 30 "after the message \"$text\" closed"
}

expect_front "Brelin Version 6" 120 "at start-up" || exit 1
step alt+n frmRank
step alt+n frmPubTime
# Years refused, each with its message; the box is emptied after each.
while IFS='|' read -r year text; do
  xdotool type --delay 80 "$year"
  step alt+n Brelin
  message_says "$text"
done <<'ROWS'
1700|Names before 1753 are inadmissable
20000|Date in future!
ROWS
xdotool type --delay 80 1980
step alt+n frmConserve
step alt+n frmNameOfSp
step alt+n frmValidPartner
step alt+n "frmInvalid "
step alt+b frmValidPartner
step alt+n "frmInvalid "
key alt+x
expect_exit "the program"

# Nothing written: the prefix's registry is saved when its server ends.
"$WINESERVER" -w
profile_after=$(cd "$WINEPREFIX/drive_c/users" && find . | sort)
registry_after=$(grep -h '^\[' "$WINEPREFIX"/*.reg | sed 's/ [0-9]*$//' | sort)
new_files=$(comm -13 <(echo "$profile_before") <(echo "$profile_after"))
[ -z "$new_files" ] || fail "files appeared in the profile: $new_files"
new_keys=$(comm -13 <(echo "$registry_before") <(echo "$registry_after") |
  grep -i 'brelin\|organization\|qt-project\|trolltech')
[ -z "$new_keys" ] || fail "registry keys appeared: $new_keys"
passed=yes
echo "the road by keys under Wine: passed"
