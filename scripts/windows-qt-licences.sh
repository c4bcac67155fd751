#!/usr/bin/env bash
# Gathers into PREFIX/licences the licence texts that Qt's libraries, as scripts/windows-qt.sh
# builds them, ship with: Qt's own (the LGPL 3 and the GPL 3 it builds on), where their
# source comes from, and the notice and licence of each third-party part that Core, Gui,
# Widgets and the Windows plugins hold.
#   windows-qt-licences.sh QT_SOURCE PREFIX
set -euo pipefail
src=${1:?usage: windows-qt-licences.sh QT_SOURCE PREFIX}
prefix=${2:?usage: windows-qt-licences.sh QT_SOURCE PREFIX}
out=$prefix/licences
rm -rf "$out.new" && mkdir -p "$out.new/Qt/third-party"
cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$out.new/Qt/"
dsc=$(ls "$src"/../qt6-base_*.dsc 2>/dev/null | head -n 1)
{
  echo "Qt's libraries and plugins here were built, with no change of ours, from Debian's"
  echo "source package qt6-base, version $(sed -n 's/^Version: //p' "$dsc" 2>/dev/null || echo unknown),"
  echo "with Debian's patches applied, as Debian's archive and its snapshot archive keep it:"
  echo
  sed -n '/^Checksums-Sha256:/,/^[^ C]/p' "$dsc" 2>/dev/null | sed -n 's/^ \([0-9a-f]*\) [0-9]* \(.*\)$/  \2  sha256 \1/p'
} | sed 's/$/\r/' >"$out.new/Qt/SOURCE.txt"

# The parts built into Core, Gui, Widgets and the Windows plugins; the others (those of
# other systems, and of the modules left out) are not shipped.
parts=(
  src/corelib/text src/gui/painting src/gui/text
  src/3rdparty/blake2 src/3rdparty/double-conversion src/3rdparty/easing src/3rdparty/freetype
  src/3rdparty/harfbuzz-ng src/3rdparty/icc src/3rdparty/libpng src/3rdparty/md4
  src/3rdparty/md4c src/3rdparty/md5 src/3rdparty/pcre2 src/3rdparty/pixman
  src/3rdparty/rfc6234 src/3rdparty/sha1 src/3rdparty/sha3 src/3rdparty/tinycbor
  src/3rdparty/zlib
)
python3 - "$src" "$out.new/Qt/third-party" "${parts[@]}" <<'PY'
import json, os, sys
src, out, parts = sys.argv[1], sys.argv[2], sys.argv[3:]
for part in parts:
    folder = os.path.join(src, part)
    with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
        entries = json.loads(f.read(), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        text = ["%s%s" % (entry["Name"], " " + entry["Version"] if entry.get("Version") else ""), ""]
        text.append("Used in Qt: " + entry.get("QtUsage", "").strip())
        text.append("Licence: %s (%s)" % (entry.get("License", ""), entry.get("LicenseId", "")))
        text += ["", "Copyright:", entry.get("Copyright", "").strip(), ""]
        files = entry.get("LicenseFile") or entry.get("LicenseFiles") or []
        for name in [files] if isinstance(files, str) else files:
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                text += ["-" * 72, f.read().rstrip(), ""]
        with open(os.path.join(out, entry["Id"] + ".txt"), "w", encoding="utf-8", newline="\r\n") as f:
            f.write("\n".join(text) + "\n")
PY
rm -rf "$out" && mv "$out.new" "$out"
