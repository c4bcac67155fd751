#!/usr/bin/env bash
# brelin.exe as Windows sees it before running it: a GUI program (no console window opens
# with it), built for address randomisation with a high-entropy address space and with
# data never executable, carrying its icon and the version information its Properties show.
#   check_executable.sh brelin.exe
set -u
exe=$1
fail() {
  echo "FAILED: $*"
  exit 1
}
headers=$(x86_64-w64-mingw32-objdump -p "$exe") || fail "objdump cannot read $exe"
grep -Eq '^Subsystem\s+0*2\s+\(Windows GUI\)' <<<"$headers" ||
  fail "not a GUI program: $(grep '^Subsystem' <<<"$headers")"
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  grep -Eq "^\s+${flag}\b" <<<"$headers" || fail "DllCharacteristics lack $flag"
done

resources=$(x86_64-w64-mingw32-windres -J coff -O rc -i "$exe" 2>&1) ||
  fail "no resources in $exe: $resources"
# The icon: the group Explorer and the window frames take (Qt's Windows plugin asks for it
# by this name), and its images.
grep -Fq '"IDI_ICON1" 14 /* RT_GROUP_ICON */' <<<"$resources" || fail "no icon group IDI_ICON1"
grep -Eq '^[0-9]+ 3 /\* RT_ICON \*/' <<<"$resources" || fail "no icon images"
grep -q 'VERSIONINFO' <<<"$resources" || fail "no version information"
grep -Eq 'FILEVERSION 6, ?0, ?0, ?0' <<<"$resources" || fail "the file version is not 6.0"
while IFS='|' read -r name value; do
  grep -Fq "VALUE \"$name\", \"$value\"" <<<"$resources" ||
    fail "the version information lacks $name \"$value\": $(grep -F "\"$name\"" <<<"$resources")"
done <<'ROWS'
ProductName|Brelin
ProductVersion|6.0
FileVersion|6.0
FileDescription|Checklist for the validity, legitimacy and correctness of plant names
OriginalFilename|brelin.exe
ROWS
echo "brelin.exe as a Windows program: passed"
