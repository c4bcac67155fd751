#!/usr/bin/env bash
# The installer in a fresh Wine prefix: run silently (/S), as a user without administrator
# rights, it puts the program in the user's own programs folder with a Start-menu entry
# and an entry in the user's list of installed programs; the installed program starts and
# ends with status 0; the silent uninstaller then leaves no file, shortcut or registry key
# of Brelin behind, and no new file anywhere in the user's profile.
#   installer.sh INSTALLER.exe TEMPLATE_PREFIX WORK_FOLDER
set -u
installer=$1 template=$2 work=$3
. "$(dirname "$0")/common.sh"
begin_test "$work"
[ -f "$installer" ] || fail "no installer at $installer"
fresh_prefix "$template"
start_display "$work"
users=$WINEPREFIX/drive_c/users
profile() { (cd "$users" && find . | sort); }
[ -z "$(traces_of_brelin)" ] || fail "the fresh prefix already holds Brelin: $(traces_of_brelin)"
before=$(profile)

"$WINE" "$installer" /S >"$work/install.log" 2>&1 || fail "the installer ended with status $?"
"$WINESERVER" -w
programs=$(cd "$users" && ls -d ./*/AppData/Local/Programs/Brelin 2>/dev/null | head -n 1)
[ -n "$programs" ] || fail "nothing installed in the user's programs folder: $(traces_of_brelin)"
home=${programs%%/AppData/*}
for file in brelin.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  libstdc++-6.dll fonts/LiberationSans-Regular.ttf \
  licences/Brelin.txt licences/Qt/LGPL-3.0-only.txt Uninstall.exe; do
  [ -f "$users/$programs/$file" ] || fail "the installation lacks $file"
done
[ -f "$users/$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Brelin.lnk" ] ||
  fail "no Start-menu entry: $(traces_of_brelin)"
key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brelin]'
grep -qF "$key" "$WINEPREFIX/user.reg" || fail "no entry in the user's installed programs"
grep -A12 -F "$key" "$WINEPREFIX/user.reg" | grep -q '^"DisplayName"="Brelin 6.0"' ||
  fail "the installed programs entry is not named Brelin 6.0"
grep -qiF 'Uninstall\\Brelin]' "$WINEPREFIX/system.reg" &&
  fail "the installer wrote to the machine's registry, not the user's"
for machine in "Program Files" "Program Files (x86)" ProgramData; do
  find "$WINEPREFIX/drive_c/$machine" -iname '*brelin*' | grep -q . &&
    fail "the installer wrote into $machine"
done

# The installed program, started and ended from its title screen (E&xit).
(cd "$users/$programs" && exec "$WINE" ./brelin.exe) >"$work/app.log" 2>&1 &
app_pid=$!
expect_front "Brelin Version 6" 120 "the installed program at start-up"
xdotool key --clearmodifiers alt+x
expect_exit "the installed program"

# The uninstaller runs a copy of itself and returns at once; the prefix's server tells
# when every process has ended.
"$WINE" "$users/$programs/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 ||
  fail "the uninstaller ended with status $?"
"$WINESERVER" -w
left=$(traces_of_brelin)
[ -z "$left" ] || fail "the uninstaller left behind: $left"
# The uninstaller ran from a copy of itself in the temporary folder, which it has Windows
# delete at the next restart; nothing else may be new.
pending=$(grep -i '^"PendingFileRenameOperations"' "$WINEPREFIX/system.reg")
while IFS= read -r entry; do
  [ -n "$entry" ] || continue
  windows='C:\\users\\'$(sed 's|^\./||; s|/|\\\\|g' <<<"$entry")
  case $entry in
    ./*/Temp/*) grep -qiF "$windows" <<<"$pending" && continue ;;
  esac
  fail "the uninstaller left in the profile: $entry"
done < <(comm -13 <(echo "$before") <(profile))
passed=yes
echo "the installer, the installed program and the uninstaller under Wine: passed"
