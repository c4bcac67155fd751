#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata as launchers and software centres
# read them: no error, no warning, and for AppStream not even a pedantic note.
#   check_metadata.sh SOURCE_FOLDER
set -euo pipefail
. "$(dirname "$0")/common.sh"
need appstreamcli appstream
need desktop-file-validate desktop-file-utils
src=$1
metainfo=$src/packaging/org.example.brelin.metainfo.xml
desktop=$src/app/resources/brelin.desktop

status=0
output=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1) || status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || fail "appstreamcli finds $metainfo invalid (exit $status, above)"
if grep -qE '^[EWIP]: ' <<<"$output"; then
  fail "appstreamcli has remarks on $metainfo (above)"
fi

status=0
output=$(desktop-file-validate "$desktop" 2>&1) || status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || fail "desktop-file-validate finds $desktop invalid (exit $status, above)"
if grep -qE ': (error|warning): ' <<<"$output"; then
  fail "desktop-file-validate warns about $desktop (above)"
fi
echo "1 passed, 0 failed"
