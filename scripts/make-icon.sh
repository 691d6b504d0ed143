#!/usr/bin/env bash
# Draws app/Zorvandel.ico with ImageMagick: a light-blue panel in a darker frame with three lines of
# writing, at every size Windows asks for. The three colours make 16-colour bitmaps of the small
# sizes; the 256-pixel picture is stored as PNG. The same input gives the same bytes.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pictures=()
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
    -type Palette -strip "$work/$size.png"
  pictures+=("$work/$size.png")
done
convert "${pictures[@]}" -define png:exclude-chunks=date,time "$ROOT/app/Zorvandel.ico"
