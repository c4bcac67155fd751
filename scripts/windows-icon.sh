#!/usr/bin/env bash
# Remakes packaging/windows/brelin.ico from the program's SVG drawings: the sizes Windows
# asks for, each as a PNG image in the icon file; 16 and 20 pixels from the drawing made for
# 16, 24 from the one made for 24, the others from the large drawing. Needs rsvg-convert
# (Debian's librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(16 20 24 32 40 48 64 128 256)
for s in "${sizes[@]}"; do
  drawing=brelin.svg
  [ "$s" -le 20 ] && drawing=brelin-16.svg
  [ "$s" -eq 24 ] && drawing=brelin-24.svg
  rsvg-convert -w "$s" -h "$s" "$root/app/resources/$drawing" -o "$work/$s.png"
done
python3 - "$root/packaging/windows/brelin.ico" "$work" "${sizes[@]}" <<'PY'
import struct, sys
out, folder, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
images = [open(f"{folder}/{s}.png", "rb").read() for s in sizes]
# The icon directory, one entry an image (a width or height of 256 is written as 0), then
# the images themselves.
data = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for s, png in zip(sizes, images):
    data += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
open(out, "wb").write(data + b"".join(images))
PY
