#!/usr/bin/env bash
# The MSI package in a fresh Wine prefix, under Wine's msiexec as an IT department deploys
# it: installed silently (/qn) for the whole machine, it puts the same files as the portable
# zip into the programs folder, with a Start-menu entry for every user and an entry in the
# machine's installed programs, and nothing in the user's profile; the program starts and
# ends; a reinstall brings back a deleted file, a second installation changes nothing; the
# uninstall leaves nothing of Brelin behind.
#   msi.sh PACKAGE.msi PORTABLE.zip TEMPLATE_PREFIX WORK_FOLDER
set -u
msi=$1 zip=$2 template=$3 work=$4
. "$(dirname "$0")/common.sh"
begin_test "$work"
[ -f "$msi" ] || fail "no MSI package at $msi"
fresh_prefix "$template"
start_display "$work"
folder=$WINEPREFIX/drive_c/Program\ Files/Brelin
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Brelin.lnk
users=$WINEPREFIX/drive_c/users
profile() { (cd "$users" && find . | sort); }
before=$(profile)
package=$("$WINE" winepath -w "$msi" 2>/dev/null | tr -d '\r')
# The entry in the machine's installed programs, by its name.
entry() {
  "$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -E '^ *DisplayName +REG_SZ +Brelin 6\.0$'
}
msiexec() {
  "$WINE" msiexec "$@" >>"$work/msiexec.log" 2>&1
}

msiexec /i "$package" /qn || fail "msiexec /i ended with status $?"
[ -f "$folder/brelin.exe" ] || fail "nothing installed in Program Files\\Brelin"
# The same files as the zip's folder, no more, no fewer.
expected=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort)
installed=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] ||
  fail "the MSI installs other files than the zip holds: $(diff <(echo "$expected") <(echo "$installed") | grep '^[<>]' | head)"
# The package asks for the machine's Start menu: per machine (ALLUSERS 1), the shortcut in
# the Start menu's programs folder. Wine's msiexec resolves that folder to the installing
# user's own even for a per-machine package, where Windows Installer takes every user's:
# the entry is looked for in both, and the one in the user's is let pass in the profile.
msiinfo export "$msi" Property | tr -d "\r" | grep -qx $'ALLUSERS\t1' || fail "the MSI is not per machine"
msiinfo export "$msi" Shortcut | tr -d "\r" | grep -q $'\tProgramMenuFolder\tBrelin\t' ||
  fail "the MSI's shortcut is not in the Start menu's programs folder"
own_menu=$(cd "$users" && ls -d ./*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs 2>/dev/null | head -n 1)/Brelin.lnk
[ -f "$menu" ] || [ -f "$users/$own_menu" ] || fail "no Start-menu entry"
[ -n "$(entry)" ] || fail "no entry in the machine's installed programs"
new=$(comm -13 <(echo "$before") <(profile) | grep -vxF "$own_menu")
[ -z "$new" ] || fail "the MSI wrote into the user's profile: $new"

(cd "$folder" && exec "$WINE" ./brelin.exe) >"$work/app.log" 2>&1 &
app_pid=$!
expect_front "Brelin Version 6" 120 "the program the MSI installed"
xdotool key --clearmodifiers alt+x
expect_exit "the program the MSI installed"

# A reinstall of every file puts back what is missing; an installation over the same one
# changes nothing. (Windows Installer's repair, msiexec /fa, does the same; Wine's msiexec
# does not carry it out.)
rm "$folder/Qt6Core.dll"
msiexec /i "$package" REINSTALL=ALL REINSTALLMODE=amus /qn || fail "the reinstall ended with status $?"
[ -f "$folder/Qt6Core.dll" ] || fail "the reinstall did not bring back Qt6Core.dll"
msiexec /i "$package" /qn || fail "a second msiexec /i ended with status $?"
installed=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "after the reinstall, the files differ from the zip's"

msiexec /x "$package" /qn || fail "msiexec /x ended with status $?"
"$WINESERVER" -w
[ -e "$folder" ] && fail "the uninstall left Program Files\\Brelin: $(ls -A "$folder")"
[ -e "$menu" ] || [ -e "$users/$own_menu" ] && fail "the uninstall left the Start-menu entry"
[ -z "$(entry)" ] || fail "the uninstall left the installed programs' entry"
left=$(traces_of_brelin)
[ -z "$left" ] || fail "the uninstall left behind: $left"
passed=yes
echo "the MSI package under Wine's msiexec: passed"
