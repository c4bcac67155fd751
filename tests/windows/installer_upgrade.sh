#!/usr/bin/env bash
# The installer as a Windows user meets it again, in a fresh Wine prefix: installed into a
# folder of the user's choosing, then run again while Brelin is open from there, with its
# pages and silently; then uninstalled by the list's quiet uninstall. Both the installer and
# the uninstaller carry version information; the entry in the installed programs tells its
# size; the pages show the program's name and picture, not the installer's own. The silent
# run and the silent uninstall refuse while Brelin is open; with its pages, the installer
# names Brelin, and Retry after Exit goes on. Each later run goes into the folder chosen
# first, which the folder page offers. The quiet uninstall returns only once it has
# finished: nothing of Brelin is left then.
#   installer_upgrade.sh INSTALLER.exe TEMPLATE_PREFIX WORK_FOLDER WINDOW_PROBE.exe WIZARD.bmp
set -u
installer=$1 template=$2 work=$3 probe=$4 wizard=$5
. "$(dirname "$0")/common.sh"
begin_test "$work"
[ -f "$installer" ] || fail "no installer at $installer"
fresh_prefix "$template"
start_display "$work"
key=HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brelin
folder=$WINEPREFIX/drive_c/Apps/Brelin
default=$(cd "$WINEPREFIX/drive_c/users" && ls -d "$PWD"/*/AppData/Local | head -n 1)/Programs/Brelin

# The version information Properties show, of an executable: NAME|VALUE rows on stdin.
has_version() {
  local exe=$1 resources name value
  resources=$(x86_64-w64-mingw32-windres -J coff -O rc -i "$exe" 2>&1) ||
    fail "no resources in $(basename "$exe"): $resources"
  grep -Eq 'FILEVERSION 6, ?0, ?0, ?0' <<<"$resources" ||
    fail "$(basename "$exe") has no file version 6.0: $(grep -F VERSION <<<"$resources")"
  while IFS='|' read -r name value; do
    grep -Fq "VALUE \"$name\", \"$value\"" <<<"$resources" ||
      fail "$(basename "$exe")'s version information lacks $name \"$value\""
  done
}
# A value of the installed programs' entry, as Windows reads it now.
entry() {
  "$WINE" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}
# The texts of the controls of the window titled TITLE, once one matches PATTERN (an
# extended regular expression), within SECONDS; the last texts seen otherwise.
texts=""
await_texts() {
  local title=$1 pattern=$2 seconds=${3:-60}
  for _ in $(seq $((seconds * 4))); do
    texts=$("$WINE" "$probe" texts "$title" 2>/dev/null | tr -d '\r')
    grep -Eq "$pattern" <<<"$texts" && return 0
    sleep 0.25
  done
  return 1
}

has_version "$installer" <<'ROWS'
ProductName|Brelin
ProductVersion|6.0
FileDescription|Brelin 6.0 Setup
ROWS

"$WINE" "$installer" /S '/D=C:\Apps\Brelin' >"$work/install.log" 2>&1 ||
  fail "the installer into C:\\Apps\\Brelin ended with status $?"
[ -f "$folder/brelin.exe" ] || fail "nothing installed in C:\\Apps\\Brelin"
has_version "$folder/Uninstall.exe" <<'ROWS'
ProductName|Brelin
ProductVersion|6.0
ROWS
has_version "$folder/QuietUninstall.exe" <<'ROWS'
ProductName|Brelin
ProductVersion|6.0
OriginalFilename|QuietUninstall.exe
ROWS
# The size, in KiB, within a tenth of what the folder holds.
size=$(entry EstimatedSize)
[ -n "$size" ] || fail "the installed programs' entry has no EstimatedSize"
held=$(du -sk --apparent-size "$folder" | cut -f1)
[ $((size * 10)) -ge $((held * 9)) ] && [ $((size * 10)) -le $((held * 11)) ] ||
  fail "EstimatedSize says $((size)) KiB, the folder holds $held KiB"

(cd "$folder" && exec "$WINE" ./brelin.exe) >"$work/app.log" 2>&1 &
app_pid=$!
expect_front "Brelin Version 6" 120 "the installed program at start-up"

# Silent while Brelin is open: both refuse, and leave it as it is.
"$WINE" "$installer" /S >"$work/install-open.log" 2>&1 &&
  fail "the silent installer ended with status 0 while Brelin was open"
"$WINE" "$folder/QuietUninstall.exe" >"$work/uninstall-open.log" 2>&1 &&
  fail "the quiet uninstall ended with status 0 while Brelin was open"
[ -f "$folder/brelin.exe" ] && [ -f "$folder/Uninstall.exe" ] && [ -f "$folder/QuietUninstall.exe" ] &&
  [ -n "$(entry DisplayName)" ] ||
  fail "a refused run changed the installation: $(ls "$folder")"
[ -e "$default" ] && fail "a run while Brelin was open installed into the default folder"

# With its pages: the program's name and picture, the folder chosen before, and Brelin
# named while it is open.
"$WINE" "$installer" >"$work/install-pages.log" 2>&1 &
installer_pid=$!
await_texts "Brelin 6.0 Setup" "Welcome to Brelin 6.0 Setup" ||
  fail "no welcome page: $texts"
grep -q "Nullsoft" <<<"$texts" && fail "the pages show the installer's own name: $texts"
grep -Eq $'^Static\tBrelin 6.0 *$' <<<"$texts" || fail "the pages' bottom line does not name Brelin 6.0: $texts"
shown=$(find "$WINEPREFIX/drive_c/users" -ipath '*/temp/ns*' -iname 'modern-wizard.bmp' | head -n 1)
[ -n "$shown" ] && cmp -s "$shown" "$wizard" || fail "the welcome page's picture is not Brelin's"
xdotool key --clearmodifiers Return
await_texts "Brelin 6.0 Setup" "I &Agree" 30 || fail "no licence page: $texts"
xdotool key --clearmodifiers Return
await_texts "Brelin 6.0 Setup" "Choose Install Location" 30 || fail "no folder page: $texts"
offered=$(sed -n $'s/^Edit\t//p' <<<"$texts" | head -n 1)
[ "${offered%\\}" = 'C:\Apps\Brelin' ] ||
  fail "the folder page offers \"$offered\", not C:\\Apps\\Brelin: $texts"
xdotool key --clearmodifiers Return
await_texts "Brelin 6.0 Setup" "Brelin is running" 60 ||
  fail "installing while Brelin is open does not say so: $texts"
grep -Eq "Close Brelin" <<<"$texts" && grep -q "&Retry" <<<"$texts" ||
  fail "the message does not ask to close Brelin and retry: $texts"
# Exit on Brelin's own screen, then Retry.
xdotool search --name "^Brelin Version 6$" windowactivate --sync 2>/dev/null
expect_front "Brelin Version 6" 30 "back to Brelin to close it"
xdotool key --clearmodifiers alt+x
expect_exit "the installed program"
xdotool search --name "^Brelin 6.0 Setup$" windowactivate 2>/dev/null
await_texts "Brelin 6.0 Setup" "&Retry" 10
xdotool key --clearmodifiers alt+r
await_texts "Brelin 6.0 Setup" "Completing" 120 || fail "Retry after Exit did not install: $texts"
# Finish without starting Brelin.
grep -q "&Run Brelin" <<<"$texts" && xdotool key --clearmodifiers alt+r
xdotool key --clearmodifiers Return
wait "$installer_pid" || fail "the installer with its pages ended with status $?"

# Silent again, with Brelin closed: into the same folder.
"$WINE" "$installer" /S >"$work/install-again.log" 2>&1 || fail "the silent upgrade ended with status $?"
[ -e "$default" ] && fail "the upgrade went into the default folder, not C:\\Apps\\Brelin"
[ "$(entry InstallLocation)" = 'C:\Apps\Brelin' ] ||
  fail "the installed programs' entry points to \"$(entry InstallLocation)\""

# The quiet uninstall as the list gives it: when it returns, the folder and the entry are
# gone.
quiet=$(entry QuietUninstallString)
program=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$quiet")
read -r -a arguments <<<"${quiet#\""$program"\"}"
[ -n "$program" ] || fail "no quiet uninstall: \"$quiet\""
"$WINE" "$program" "${arguments[@]}" >"$work/uninstall.log" 2>&1 ||
  fail "the quiet uninstall ended with status $?"
[ -e "$folder" ] && fail "the quiet uninstall returned before it had finished: $(ls -A "$folder")"
[ -z "$(entry DisplayName)" ] || fail "the quiet uninstall left the installed programs' entry"
"$WINESERVER" -w
left=$(traces_of_brelin)
[ -z "$left" ] || fail "the uninstaller left behind: $left"
passed=yes
echo "the installer again, over an open Brelin and into the folder chosen before: passed"
