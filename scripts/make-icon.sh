#!/usr/bin/env bash
# Draws app/Zorvandel.ico with ImageMagick: a light-blue note sheet with a darker edge, three lines
# of writing and a folded lower right corner, on a transparent ground with a margin around it. Each
# size (16, 32, 48 and 256 pixels) is drawn at its own pixels, on the pixel grid, its edges smoothed
# into the alpha channel, and stored as a 32-bit PNG picture, which Windows reads in icons since
# Vista, at a fraction of a bitmap's bytes. ImageMagick writes small sizes only as bitmaps, so the
# icon file around the pictures is written here. The same input gives the same bytes.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

pictures=()
for size in 16 32 48 256; do
  edge=$(((size + 31) / 32))  # the sheet's edge, in whole pixels
  # N 32nds of the size in whole pixels; "at N" is the middle of an edge drawn from there on
  # (ImageMagick puts pixel centres on whole numbers).
  px() { echo $(((size * $1 + 16) / 32)); }
  at() { awk -v p="$(px "$1")" -v e="$edge" 'BEGIN { printf "%.1f", p + (e - 1) / 2 }'; }
  near=$(at 2) far=$(at 29) fold=$(at 21) round=$(at 4)
  stroke=$((size < 48 ? 1 : size / 24))  # a line of writing
  line() {  # line N: its top in 32nds of the size and its length in 32nds from the writing's left
    local top left=$(px 7)
    top=$(px "$1")
    echo "rectangle $left,$top $(($(px $((7 + $2))) - 1)),$((top + stroke - 1))"
  }
  convert -size "${size}x${size}" xc:none -strokewidth "$edge" -fill '#B3CCE6' -stroke '#34557A' \
    -draw "path 'M $near,$round Q $near,$near $round,$near L $far,$near L $far,$fold L $fold,$far L $round,$far Q $near,$far $near,$(at 27) Z'" \
    -fill '#7E9FC2' -draw "path 'M $far,$fold L $fold,$fold L $fold,$far Z'" \
    -stroke none -fill '#283C5A' -draw "$(line 9 16)" -draw "$(line 14 18)" -draw "$(line 19 10)" \
    -strip -define png:exclude-chunks=date,time "PNG32:$work/$size.png"
  pictures+=("$work/$size.png")
done

# The icon file: a header, one 16-byte entry per picture (width and height, 0 for 256, no palette,
# one plane, 32 bits, the picture's length and offset), then the pictures, all little-endian.
bytes() { printf '\\x%02x' "$@"; }
le16() { bytes $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
{
  header="$(le16 0)$(le16 1)$(le16 ${#pictures[@]})"
  offset=$((6 + 16 * ${#pictures[@]}))
  for picture in "${pictures[@]}"; do
    size=$(basename "$picture" .png) length=$(stat -c %s "$picture")
    header+="$(bytes $((size % 256)) $((size % 256)) 0 0)$(le16 1)$(le16 32)$(le32 "$length")$(le32 "$offset")"
    offset=$((offset + length))
  done
  printf "$header"
  cat "${pictures[@]}"
} >"$ROOT/app/Zorvandel.ico"
