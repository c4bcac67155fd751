#!/usr/bin/env bash
# Remakes packaging/windows/brelin.ico from the program's SVG drawings: the sizes Windows
# asks for, each as a PNG image in the icon file; 16 and 20 pixels from the drawing made for
# 16, 24 from the one made for 24, the others from the large drawing. Also remakes
# packaging/windows/wizard.bmp, the picture on the installer's first and last pages: the
# icon and the program's name, at the 164 by 314 pixels those pages give it. Needs
# rsvg-convert (Debian's librsvg2-bin) and the URW Bookman face (fonts-urw-base35).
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

# The installer's picture: drawn as SVG, then written as the 24-bit BMP the installer's
# pages take, bottom row first, from the PNG's rows.
# The icon's drawing goes in whole, at 96 pixels.
icon=$(sed '/^<?xml/d; s/ width="64" height="64"/ x="34" y="70" width="96" height="96"/' \
  "$root/app/resources/brelin.svg")
cat >"$work/wizard.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="164" height="314" viewBox="0 0 164 314">
  <rect width="164" height="314" fill="#ffffff"/>
  <rect width="164" height="314" fill="#00ffff" fill-opacity="0.18"/>
  $icon
  <text x="82" y="214" font-family="URW Bookman" font-size="30" text-anchor="middle"
        fill="#000000">Brelin</text>
</svg>
SVG
rsvg-convert -w 164 -h 314 -b '#ffffff' "$work/wizard.svg" -o "$work/wizard.png"
python3 - "$work/wizard.png" "$root/packaging/windows/wizard.bmp" <<'PY'
import struct, sys, zlib
png = open(sys.argv[1], "rb").read()
pos, idat, header = 8, b"", None
while pos < len(png):
    length, kind = struct.unpack(">I4s", png[pos:pos + 8])
    body = png[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
width, height, depth, colour = header[:4]
assert depth == 8 and colour in (2, 6), "an 8-bit RGB or RGBA PNG"
step = 3 if colour == 2 else 4
raw = zlib.decompress(idat)
rows, prior, at = [], bytearray(width * step), 0
for _ in range(height):
    kind, line = raw[at], bytearray(raw[at + 1:at + 1 + width * step])
    at += 1 + width * step
    for i in range(len(line)):
        left = line[i - step] if i >= step else 0
        up, corner = prior[i], prior[i - step] if i >= step else 0
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 2:
            line[i] = (line[i] + up) & 255
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            near = min((abs(p - left), 0), (abs(p - up), 1), (abs(p - corner), 2))[1]
            line[i] = (line[i] + (left, up, corner)[near]) & 255
    rows.append(bytes(line))
    prior = line
stride = (width * 3 + 3) & ~3
pixels = b""
for line in reversed(rows):
    out = bytearray()
    for x in range(width):
        r, g, b = line[x * step:x * step + 3]
        out += bytes((b, g, r))
    pixels += bytes(out) + b"\0" * (stride - width * 3)
info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
open(sys.argv[2], "wb").write(b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 54) + info + pixels)
PY
