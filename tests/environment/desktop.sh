#!/usr/bin/env bash
# A desktop for the tests: an X display with a Wine prefix and a persistent Wine server of its
# own, optionally a window manager on it (that of this machine, or that of another Debian release:
# a root folder made by wine10-root.sh), optionally several monitors, optionally the Wine of that
# release.
#
#   desktop.sh STATE start NAME [--window-manager WM [--window-manager-root DIR]]
#                              [--monitors "WxH+X+Y ..."] [--wine-root DIR] [--all-wine-fonts]
#   desktop.sh STATE stop NAME
#   desktop.sh STATE stop-all
#
# What start started is written to STATE/NAME.env; on-desktop.sh reads it to run a program there,
# stop reads it to end exactly those processes.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
STATE="$1"
command="$2"
mkdir -p "$STATE"

# Ends what the desktop's file names: its Wine server (by its prefix), window manager and display,
# and unmounts the Wine root folder.
WINE_ROOT_SCRIPT="$(dirname "${BASH_SOURCE[0]}")/wine10-root.sh"

stop_desktop() {
  local env_file="$STATE/$1.env"
  [ -f "$env_file" ] || return 0
  (
    # shellcheck disable=SC1090
    source "$env_file"
    PATH="${DESKTOP_PATH:-$PATH}"
    WINEPREFIX="$DESKTOP_WINEPREFIX" wineserver -k 2>/dev/null || true
    WINEPREFIX="$DESKTOP_WINEPREFIX" wineserver -w 2>/dev/null || true
    export DISPLAY
    WINDOW_MANAGER_PID="${DESKTOP_WINDOW_MANAGER_PID:-}"
    stop_window_manager
    if [ -n "${DESKTOP_DISPLAY_PID:-}" ]; then
      kill "$DESKTOP_DISPLAY_PID" 2>/dev/null || true
      timeout 10 tail --pid="$DESKTOP_DISPLAY_PID" -f /dev/null 2>/dev/null || true
    fi
    if [ -n "${DESKTOP_SOCKET:-}" ]; then rm -f "$DESKTOP_SOCKET"; fi
    if [ -n "${DESKTOP_WINE_ROOT:-}" ]; then bash "$WINE_ROOT_SCRIPT" "$DESKTOP_WINE_ROOT" unmount; fi
  )
  rm -f "$env_file"
}

start_desktop() {
  local name="$1" window_manager="" window_manager_root="" monitors="" wine_root="" fonts=""
  shift
  while [ $# -gt 0 ]; do
    case "$1" in
      --window-manager) window_manager="$2"; shift 2 ;;
      --window-manager-root) window_manager_root="$2"; shift 2 ;;
      --monitors) monitors="$2"; shift 2 ;;
      --wine-root) wine_root="$2"; shift 2 ;;
      --all-wine-fonts) fonts="$1"; shift ;;
      *) echo "desktop.sh: unknown option $1" >&2; return 2 ;;
    esac
  done
  stop_desktop "$name"  # one left behind by an interrupted run
  local env_file="$STATE/$name.env" display_pid socket=""
  if [ -n "$monitors" ]; then
    source "$ROOT/scripts/multimonitor.sh"
    # shellcheck disable=SC2086
    start_multimonitor_display $monitors || { echo "The display of monitors $monitors did not start." >&2; return 1; }
    display_pid="$MULTIMONITOR_PID"
    socket="$MULTIMONITOR_SOCKET"
  else
    start_display
    display_pid="$XVFB_PID"
  fi
  # A German keyboard, as the program's users have: ä, ö, ü and ß on keys of their own, which the
  # tests type as a person would.
  setxkbmap -layout de
  export WINEPREFIX="$STATE/prefix-$name"
  cat >"$env_file" <<END
DISPLAY='$DISPLAY'
DESKTOP_WINEPREFIX='$WINEPREFIX'
DESKTOP_DISPLAY_PID='$display_pid'
DESKTOP_SOCKET='$socket'
END
  if [ -n "$wine_root" ]; then
    # That Wine first on the path, for the commands here and for on-desktop.sh: the tests and the
    # program then share a Wine server of one version.
    bash "$WINE_ROOT_SCRIPT" "$wine_root" make
    echo "DESKTOP_WINE_ROOT='$wine_root'" >>"$env_file"
    bash "$WINE_ROOT_SCRIPT" "$wine_root" mount
    bash "$WINE_ROOT_SCRIPT" "$wine_root" bin "$STATE/bin-$name"
    export PATH="$STATE/bin-$name:$PATH"
    echo "DESKTOP_PATH='$PATH'" >>"$env_file"
  fi
  mkdir -p "$WINEPREFIX"
  wineserver -p </dev/null >/dev/null 2>&1 || true
  ensure_wineprefix --no-crash-dialog $fonts
  # The test programs' windows are left unmanaged, so that hiding one does not wait for a window
  # manager. Zorvandel.exe stays managed as on a desktop, with Wine drawing the frames when no
  # window manager does.
  local x11='HKCU\Software\Wine\X11 Driver'
  wine reg add "$x11" /v Managed /d N /f >/dev/null 2>&1
  wine reg add "$x11" /v Decorated /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\AppDefaults\Zorvandel.exe\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
  if [ -n "$window_manager" ]; then
    local home="$STATE/home-$name"
    if [ -n "$window_manager_root" ]; then
      bash "$WINE_ROOT_SCRIPT" "$window_manager_root" make
      home="/tmp/home-$name"  # inside the root
    fi
    WINDOW_MANAGER_ROOT="$window_manager_root" WINDOW_MANAGER_HOME="$home" start_window_manager "$window_manager"
    echo "DESKTOP_WINDOW_MANAGER_PID='$WINDOW_MANAGER_PID'" >>"$env_file"
  fi
  echo "Desktop $name: display $DISPLAY, prefix $WINEPREFIX${window_manager:+, $window_manager}, $(wine --version)"
}

case "$command" in
  start) shift 2; start_desktop "$@" ;;
  stop) stop_desktop "$3" ;;
  stop-all)
    for env_file in "$STATE"/*.env; do
      if [ -e "$env_file" ]; then stop_desktop "$(basename "$env_file" .env)"; fi
    done
    ;;
  *) echo "usage: desktop.sh STATE start NAME [options] | stop NAME | stop-all" >&2; exit 2 ;;
esac
