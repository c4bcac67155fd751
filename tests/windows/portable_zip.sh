#!/usr/bin/env bash
# The portable zip, unpacked into a folder whose path has spaces and letters beyond ASCII,
# as on a USB stick: it holds one folder with the program, every library that the program
# and its libraries load that Windows itself does not have, the faces and the licence
# texts, every text with Windows line endings; brelin.exe runs from there in a fresh Wine
# prefix, shows its title screen, and ends with status 0 on Exit. The unpacked folder stays
# for the road by keys.
#   portable_zip.sh ZIP TEMPLATE_PREFIX WORK_FOLDER
set -u
zip=$1 template=$2 work=$3
. "$(dirname "$0")/common.sh"
begin_test "$work"
[ -f "$zip" ] || fail "no zip at $zip (cpack makes it)"
target="$work/USB-Stick Ærø/Flore française – Brelin"
mkdir -p "$target"
unzip -q "$zip" -d "$target" || fail "unzip failed"
tops=$(ls -A "$target")
[ "$(echo "$tops" | wc -l)" -eq 1 ] || fail "the zip holds more than one folder at its top: $tops"
folder="$target/$tops"
ln -sfn "$folder" "$work/unpacked"

for file in brelin.exe README.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
  fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf fonts/URWBookman-Light.otf \
  fonts/URWBookman-Demi.otf licences/Brelin.txt licences/Qt/LGPL-3.0-only.txt \
  licences/Qt/GPL-3.0-only.txt licences/Qt/SOURCE.txt licences/GCC-runtime/GPL-3.txt \
  licences/winpthreads/copyright.txt licences/Liberation-fonts/copyright.txt \
  licences/URW-fonts/copyright.txt; do
  [ -f "$folder/$file" ] || fail "the zip lacks $file"
done

# Every text has Windows line endings on every line, the README and the licences alike.
while IFS= read -r -d '' text; do
  [ "$(grep -c '' "$text")" -eq "$(grep -c $'\r$' "$text")" ] ||
    fail "${text#"$folder"/} has lines without Windows line endings"
done < <(find "$folder" -type f \( -iname '*.txt' -o -path '*/licences/*' \) -print0)

# Every library that a program or library in the folder imports is in the folder itself or
# one of Windows' own: the prefix's system folder stands for those, and the names of API
# sets (api-ms-win-...), which Windows resolves without a file, are its own too.
fresh_prefix "$template"
system32=$WINEPREFIX/drive_c/windows/system32
missing=""
while IFS= read -r -d '' pe; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$pe" | sed -n 's/^\s*DLL Name: //p'); do
    case ${dll,,} in api-ms-win-* | ext-ms-win-*) continue ;; esac
    [ -n "$(find "$folder" -maxdepth 1 -iname "$dll")" ] && continue
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ] && continue
    missing="$missing ${pe#"$folder"/}:$dll"
  done
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ -z "$missing" ] || fail "libraries imported but not shipped:$missing"

start_display "$work"
(cd "$folder" && exec "$WINE" ./brelin.exe) >"$work/app.log" 2>&1 &
app_pid=$!
expect_front "Brelin Version 6" 120 "started from \"$folder\""
xdotool key --clearmodifiers alt+x
expect_exit "the program"
passed=yes
echo "the portable zip under Wine: passed"
