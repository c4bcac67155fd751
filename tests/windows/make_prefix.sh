#!/usr/bin/env bash
# Makes the Wine prefix that the other Windows tests copy, each into a fresh one of its own:
# Wine's first start in a prefix takes most of a minute, a copy a moment.
#   make_prefix.sh PREFIX_FOLDER
set -u
target=$1
. "$(dirname "$0")/common.sh"
work=$(dirname "$target")/prefix-making
rm -rf "$work" "$target" && mkdir -p "$work"
wine_environment "$work"
trap 'stop_all; rm -rf "$work"' EXIT
unset DISPLAY
"$WINE" wineboot --init >"$work/wineboot.log" 2>&1
# A program that crashes ends with its backtrace printed, instead of waiting for someone to
# close Wine's crash dialog.
"$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
  >>"$work/wineboot.log" 2>&1
"$WINESERVER" -w
[ -f "$WINEPREFIX/system.reg" ] || fail "wineboot made no prefix: $(tail -n 20 "$work/wineboot.log")"
mv "$WINEPREFIX" "$target"
echo "the Wine prefix: made"
