#!/usr/bin/env bash
# Installs what is missing, builds Zorvandel.exe and starts it under Wine from its own folder,
# where the file dialogs start and notes are kept: $XDG_DATA_HOME/Zorvandel (~/.local/share/Zorvandel).
# Wine's settings for running the program stay apart from those of the test run.
: "${WINEPREFIX:=$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix-run}"
export WINEPREFIX
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}" x11-utils
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  echo "Zorvandel needs a graphical session: no X display is reachable (DISPLAY='${DISPLAY:-}'); run this from a desktop session or set DISPLAY to a running X server." >&2
  exit 1
fi
build_windows Zorvandel

PROGRAM_FOLDER="${XDG_DATA_HOME:-$HOME/.local/share}/Zorvandel"
mkdir -p "$PROGRAM_FOLDER"
cp -u "$BUILD/app/Zorvandel.exe" "$PROGRAM_FOLDER/Zorvandel.exe"
ensure_wineprefix
echo "Zorvandel runs from $PROGRAM_FOLDER"
exec wine "$PROGRAM_FOLDER/Zorvandel.exe"
