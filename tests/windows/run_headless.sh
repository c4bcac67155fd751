#!/usr/bin/env bash
# Runs a console test program built for Windows under Wine, in a fresh prefix, and passes
# on its status.
#   run_headless.sh PROGRAM.exe TEMPLATE_PREFIX WORK_FOLDER [ARGUMENTS...]
set -u
program=$1 template=$2 work=$3
shift 3
. "$(dirname "$0")/common.sh"
begin_test "$work"
unset DISPLAY
fresh_prefix "$template"
"$WINE" "$program" "$@"
status=$?
[ "$status" -eq 0 ] && passed=yes
exit "$status"
