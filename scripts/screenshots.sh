#!/usr/bin/env bash
# Takes the pictures that the last test run left in build/win/screenshots into docs/, each only
# when what it shows has changed, so that a new file date alone rewrites nothing.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SHOTS="$ROOT/build/win/screenshots"
ls "$SHOTS"/*.png >/dev/null 2>&1 || { echo "No pictures in $SHOTS: run bash scripts/test.sh first." >&2; exit 1; }
for shot in "$SHOTS"/*.png; do
  doc="$ROOT/docs/$(basename "$shot")"
  # compare prints the number of differing pixels; it exits 1 when they differ, 2 on an error.
  if [ -f "$doc" ] && [ "$(compare -metric AE "$shot" "$doc" null: 2>&1 || true)" = "0" ]; then
    echo "unchanged: docs/$(basename "$doc")"
  else
    convert "$shot" -strip "$doc"
    echo "updated:   docs/$(basename "$doc")"
  fi
done
