#!/usr/bin/env bash
# The desktop menu entry of `run.sh --install`, in a data folder of its own: the entry passes
# desktop-file-validate and starts the installed program with Wine, the icon is there at every
# size with a transparent margin, and `run.sh --uninstall` removes program, entry and icons but
# keeps the notes; while the program runs it refuses and removes nothing.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME
running=""
trap '[ -z "$running" ] || kill "$running" 2>/dev/null; rm -rf "$XDG_DATA_HOME"' EXIT
source "$ROOT/scripts/menu-entry.sh"

fail() { echo "menu entry: $*" >&2; exit 1; }

folder="$XDG_DATA_HOME/Zorvandel"
mkdir -p "$folder"
# A stand-in for the installed program that can run without a display: what counts is that a
# process runs the installed file.
cp "$(command -v sleep)" "$folder/Zorvandel.exe"
echo "Einkaufen" >"$folder/Notizen.txt"
install_menu_entry "$folder/Zorvandel.exe" "/opt/wine prefix"

desktop-file-validate "$MENU_ENTRY" || fail "the entry does not validate"
grep -qxF "Exec=env WINEPREFIX=\"/opt/wine prefix\" wine \"$folder/Zorvandel.exe\"" "$MENU_ENTRY" ||
  fail "the entry does not start the installed program: $(grep '^Exec=' "$MENU_ENTRY")"
grep -qxF "Path=$folder" "$MENU_ENTRY" || fail "the entry does not start in the program's folder"
for size in "${ICON_SIZES[@]}"; do
  icon="$ICON_THEME/${size}x${size}/apps/zorvandel.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
  [ "$(convert "$icon" -format '%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' info:)" = "0 1" ] ||
    fail "the ${size}x${size} icon is no shape on a transparent margin"
done

"$folder/Zorvandel.exe" 600 &
running=$!
if bash "$ROOT/scripts/run.sh" --uninstall 2>"$XDG_DATA_HOME/refusal"; then fail "uninstalled a running program"; fi
grep -q "Zorvandel is running .*(process $running)" "$XDG_DATA_HOME/refusal" ||
  fail "no clear refusal: $(cat "$XDG_DATA_HOME/refusal")"
[ -e "$folder/Zorvandel.exe" ] && [ -e "$MENU_ENTRY" ] || fail "removed parts of a running program"
kill "$running"
wait "$running" 2>/dev/null || true
running=""

bash "$ROOT/scripts/run.sh" --uninstall >/dev/null
[ ! -e "$MENU_ENTRY" ] || fail "the entry stays after uninstalling"
[ -z "$(find "$ICON_THEME" -name zorvandel.png)" ] || fail "icons stay after uninstalling"
[ ! -e "$folder/Zorvandel.exe" ] || fail "the program stays after uninstalling"
[ "$(cat "$folder/Notizen.txt")" = "Einkaufen" ] || fail "the notes did not stay"
echo "menu entry: installed, validated, kept while the program ran and removed; the notes stay"
