#!/usr/bin/env bash
# Checks that the program is built hardened as Debian builds its programs: position
# independent, its relocations read-only and bound at start-up, functions guarded by the
# stack protector, and libc calls checked (_FORTIFY_SOURCE). Checked calls show only where
# the code makes a libc call the compiler can bound; the program makes none of its own, so
# a probe built with the same flags shows them at work, and the compile commands show that
# every file got those flags.
#   check_hardening.sh PROGRAM PROBE COMPILE_COMMANDS_JSON
set -euo pipefail
. "$(dirname "$0")/common.sh"
need readelf binutils
need python3 python3
program=$1
probe=$2
commands=$3

header=$(readelf -hW "$program")
grep -qE '^ *Type: +DYN' <<<"$header" || fail "$program is not position independent: $(grep Type: <<<"$header")"
dynamic=$(readelf -dW "$program")
grep -qE '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic" || fail "$program has no PIE flag:"$'\n'"$(grep FLAGS <<<"$dynamic")"
grep -qE '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" \
  || fail "$program is not linked with -z now (no BIND_NOW):"$'\n'"$(grep FLAGS <<<"$dynamic" || echo 'no FLAGS entries')"
grep -q 'GNU_RELRO' <<<"$(readelf -lW "$program")" || fail "$program has no GNU_RELRO segment (-z relro)"
grep -qE '\b__stack_chk_fail\b' <<<"$(readelf --dyn-syms -W "$program")" \
  || fail "$program calls no __stack_chk_fail: not built with -fstack-protector-strong"

grep -qE '\b__memcpy_chk\b' <<<"$(readelf --dyn-syms -W "$probe")" \
  || fail "the probe built with the program's flags makes no checked copy (__memcpy_chk): no _FORTIFY_SOURCE"
run "the probe copying within its buffer" "$probe" 8
status=0
output=$("$probe" 16 2>&1) || status=$?
[ "$status" -ne 0 ] && grep -q 'buffer overflow detected' <<<"$output" \
  || fail "the checked copy let the probe overrun its buffer (exit $status): $output"

run "every file compiled with the hardening flags" python3 - "$commands" <<'PY'
import json, sys
wanted = ["-fstack-protector-strong", "-D_FORTIFY_SOURCE=2", "-Wformat", "-Werror=format-security"]
entries = json.load(open(sys.argv[1]))
lacking = [(e["file"], [w for w in wanted if w not in e["command"].split()]) for e in entries]
lacking = [(f, m) for f, m in lacking if m]
for f, m in lacking:
    print(f"{f}: lacks {' '.join(m)}")
if not entries:
    print("no compile commands")
sys.exit(1 if lacking or not entries else 0)
PY
echo "position independent, BIND_NOW, GNU_RELRO, stack protector, checked libc calls"
echo "1 passed, 0 failed"
