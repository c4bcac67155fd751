#!/usr/bin/env bash
# Judges the Debian package as Debian judges its own: lintian must find no error and no
# warning. Its notes (spelling notes on the program's own texts among them) are shown but
# pass. In a hardened build, any note of missing hardening fails too.
#   check_lintian.sh PACKAGE_FOLDER [hardened]
set -euo pipefail
. "$(dirname "$0")/common.sh"
need lintian lintian
debs=("$1"/brelin_*.deb)
[ -f "${debs[0]}" ] || fail "no brelin_*.deb in $1 (the install_and_package test leaves it there)"
status=0
output=$(lintian --display-info --fail-on error,warning "${debs[0]}" 2>&1) || status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings in ${debs[0]} (exit $status, above)"
if [ "${2:-}" = hardened ] && grep -q 'hardening-' <<<"$output"; then
  fail "lintian finds hardening missing from a hardened build (above)"
fi
echo "1 passed, 0 failed"
