#!/usr/bin/env bash
# Installs what is missing, builds Zorvandel.exe and starts it under Wine from its own folder,
# where the file dialogs start and notes are kept: $XDG_DATA_HOME/Zorvandel (~/.local/share/Zorvandel).
# Wine's settings for running the program stay apart from those of the test run.
#   --install    puts the program there and adds a desktop menu entry that starts it, without starting it
#   --uninstall  removes the program, the menu entry and its icons; the notes in the folder stay.
#                While the program runs it refuses and removes nothing: ending it would lose the
#                unsaved notes.
: "${WINEPREFIX:=$(cd "$(dirname "$0")/.." && pwd)/build/wineprefix-run}"
export WINEPREFIX
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/menu-entry.sh"
PROGRAM_FOLDER="$DATA_HOME/Zorvandel"

# The processes that run the program file `exe`, whatever Wine prefix or command line started
# them: Wine maps the file into the process, so it stands in the process's memory map.
processes_running() {
  local exe="$1" maps pid
  for maps in /proc/[0-9]*/maps; do
    pid="${maps#/proc/}"
    awk -v file=" $exe" 'substr($0, length($0) - length(file) + 1) == file { found = 1; exit }
                         END { exit !found }' "$maps" 2>/dev/null && echo "${pid%/maps}"
  done
  return 0
}

mode="${1:-}"
case "$mode" in
  "" | --install) ;;
  --uninstall)
    running=$(processes_running "$PROGRAM_FOLDER/Zorvandel.exe" | paste -sd ' ')
    if [ -n "$running" ]; then
      echo "Zorvandel is running from $PROGRAM_FOLDER (process $running); close it, then uninstall again. Nothing was removed." >&2
      exit 1
    fi
    uninstall_menu_entry
    rm -f "$PROGRAM_FOLDER/Zorvandel.exe"
    rmdir "$PROGRAM_FOLDER" 2>/dev/null || true  # only when no notes are left in it
    echo "Zorvandel removed; notes in $PROGRAM_FOLDER stay"
    exit 0
    ;;
  *) echo "usage: bash scripts/run.sh [--install | --uninstall]" >&2; exit 2 ;;
esac

ensure_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}" x11-utils
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  echo "Zorvandel needs a graphical session: no X display is reachable (DISPLAY='${DISPLAY:-}'); run this from a desktop session or set DISPLAY to a running X server." >&2
  exit 1
fi
build_windows Zorvandel

mkdir -p "$PROGRAM_FOLDER"
cp -u "$BUILD/app/Zorvandel.exe" "$PROGRAM_FOLDER/Zorvandel.exe"
ensure_wineprefix
if [ "$mode" = --install ]; then
  ensure_packages imagemagick desktop-file-utils
  install_menu_entry "$PROGRAM_FOLDER/Zorvandel.exe" "$WINEPREFIX"
  echo "Zorvandel installed in $PROGRAM_FOLDER, with an entry in the desktop menu"
  exit 0
fi
echo "Zorvandel runs from $PROGRAM_FOLDER"
exec wine "$PROGRAM_FOLDER/Zorvandel.exe"
