#!/usr/bin/env bash
# Draws app/Zorvandel.ico with ImageMagick: a light-blue panel in a darker frame with three lines of
# writing, at every size Windows asks for. The three colours make 16-colour bitmaps of the sizes up
# to 32 pixels, which every part of Windows reads; from 40 pixels up the pictures are stored as
# PNG, which Windows reads since Vista, at a tenth of the bitmap's bytes. The same input gives the
# same bytes.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for size in 16 20 24 32 40 48 64 256; do
  frame=$(((size + 8) / 16))
  left=$((size * 9 / 48))
  line() {  # line N: its top edge and its length, in 48ths of the size
    local top=$((size * $1 / 48)) length=$((size * $2 / 48))
    echo "rectangle $left,$top $((left + length - 1)),$((top + frame - 1))"
  }
  convert -size "${size}x${size}" xc:'#5A7A9A' +antialias \
    -fill '#B3CCE6' -draw "rectangle $frame,$((2 * frame)) $((size - 1 - frame)),$((size - 1 - frame))" \
    -fill '#283C5A' -draw "$(line 14 17)" -draw "$(line 23 23)" -draw "$(line 31 12)" \
    -type Palette -strip -define png:exclude-chunks=date,time "$work/$size.png"
done
# ImageMagick writes the bitmaps; the icon file is then put together from them and the PNG files.
convert "$work"/{16,20,24,32}.png "$work/bitmaps.ico"
python3 - "$work" "$ROOT/app/Zorvandel.ico" <<'PYTHON'
import struct, sys, zlib
work, target = sys.argv[1], sys.argv[2]

# The picture with an alpha value for each palette colour, all opaque: Wine swaps red and blue in
# an icon's PNG picture without alpha values.
def with_opaque_alpha(png):
    at = png.index(b"PLTE") - 4
    length = struct.unpack_from(">I", png, at)[0]
    end = at + 12 + length
    alpha = b"\xff" * (length // 3)
    chunk = struct.pack(">I", len(alpha)) + b"tRNS" + alpha + struct.pack(">I", zlib.crc32(b"tRNS" + alpha))
    return png[:end] + chunk + png[end:]

bitmaps = open(f"{work}/bitmaps.ico", "rb").read()
count = struct.unpack_from("<H", bitmaps, 4)[0]
frames = []  # (size, entry without its offset, data)
for i in range(count):
    entry = bitmaps[6 + 16 * i:22 + 16 * i]
    length, offset = struct.unpack_from("<II", entry, 8)
    frames.append((entry[0], entry[:12], bitmaps[offset:offset + length]))
for size in (40, 48, 64, 256):
    data = with_opaque_alpha(open(f"{work}/{size}.png", "rb").read())
    frames.append((size, struct.pack("<BBBBHHI", size % 256, size % 256, 0, 0, 1, 32, len(data)), data))
offset = 6 + 16 * len(frames)
header, body = struct.pack("<HHH", 0, 1, len(frames)), b""
for _, entry, data in frames:
    header += entry + struct.pack("<I", offset + len(body))
    body += data
open(target, "wb").write(header + body)
PYTHON
