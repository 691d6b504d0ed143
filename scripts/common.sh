# Shared by the scripts and the test desktops: installs what is missing, builds the Windows
# program, and sets up Wine prefixes, displays and window managers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/win"

# Installs the given Debian packages that are not installed yet; with --no-install-recommends
# first, without the packages they recommend.
ensure_packages() {
  local options=() missing=()
  if [ "${1:-}" = --no-install-recommends ]; then options+=("$1"); shift; fi
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${options[@]}" "${missing[@]}" >/dev/null
}

BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-win32 mingw-w64-tools)
# The second toolchain: clang, lld and LLVM's archiver, over the MinGW-w64 of BUILD_PACKAGES.
CLANG_PACKAGES=(clang lld llvm)
# locales: the Japanese locale that the code page 932 tests generate with localedef; acl and attr:
# access lists and extended attributes that the save tests give a file.
TEST_PACKAGES=(googletest locales acl attr)
WINE_PACKAGES=(wine wine64 fonts-wine)

# Configures the Windows build with GCC and builds the given targets (all without arguments).
build_windows() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" ${1:+--target "$@"}
}

# A private Wine prefix inside the build folder, made once. The first Wine program in a new prefix
# makes it, running wineboot itself; calling `wineboot -i` for that would run it twice at once and
# leave two service managers behind, which later start two desktops for one program and can keep
# it from ever showing a window.
export WINEPREFIX="${WINEPREFIX:-$ROOT/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# What each Wine does with fonts-wine (/usr/share/wine/fonts): Debian 12's Wine 8 does not look
# into that folder, so without links to its fonts in the prefix Tahoma ("MS Shell Dlg", the
# status-bar font of hints) and Marlett (the symbols of caption buttons) come out as Liberation
# Sans and caption buttons show letters. Debian 13's Wine 10 reads that folder by itself, whatever
# the prefix holds, its bitmap "MS Sans Serif" included.
# With --no-crash-dialog (test prefixes) a crash ends the program at once with its address on
# the standard error, instead of waiting behind Wine's crash dialog.
WINE_FONTS=/usr/share/wine/fonts
# With --all-wine-fonts every font of fonts-wine is linked, as Wine 10 sees them.
ensure_wineprefix() {
  local crash_dialog=yes fonts="" option
  for option in "$@"; do
    case "$option" in
      --no-crash-dialog) crash_dialog=no ;;
      --all-wine-fonts) fonts=all ;;
    esac
  done
  [ -f "$WINEPREFIX/system.reg" ] || wine cmd /c exit </dev/null >/dev/null 2>&1
  link_wine_fonts $fonts
  if [ $crash_dialog = no ]; then
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
  fi
}

# Links the fonts of fonts-wine into the prefix's windows/Fonts, beside any font already there.
# Its "MS Sans Serif" (ms_sans_serif.ttf, sse*.fon) stays out unless `all` is given: a bitmap face
# whose characters end at 16 pixels, where the memo asks for 24 and Windows' own face has them.
# Wine 8 then realises the name in a scalable face; Wine 10, which finds the bitmap face by
# itself, gets a scalable one only because the library asks again where the size differs.
link_wine_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
  mkdir -p "$fonts"
  for font in "$WINE_FONTS"/*; do
    case "${1:-}:${font##*/}" in :ms_sans_serif.ttf | :sse*.fon) continue ;; esac
    [ -e "$fonts/${font##*/}" ] || ln -s "$font" "$fonts/${font##*/}"
  done
}

# Starts Xvfb on the first free display from :91 on and exports DISPLAY; stop_display ends it.
XVFB_PID=""
start_display() {
  local n=91
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  export DISPLAY=":$n"
  # Kept as it is when its last client leaves, as a desktop session is: a reset would also take back
  # the keyboard layout that was set.
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
}

# Ends the Wine server of our prefix and the display that start_display started.
stop_display() {
  wineserver -k 2>/dev/null || true
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}

# A window manager on our display, as every desktop has: start_window_manager NAME, one of
# WINDOW_MANAGERS, and stop_window_manager ends it (and the session bus that some of them read their
# settings over). Returns once the window manager has announced itself on the root window. Its
# settings go to WINDOW_MANAGER_HOME when that is set, not into the user's home. When
# WINDOW_MANAGER_ROOT names a Debian root folder (tests/environment/wine10-root.sh makes one), the
# window manager is that root's own, run inside it, and WINDOW_MANAGER_HOME is a folder inside the
# root; it reaches the X server through the server's abstract socket, which a changed root leaves in
# reach. icewm comes only from there.
WINDOW_MANAGERS=(openbox xfwm4 mutter kwin icewm fluxbox)
WINDOW_MANAGER_PACKAGES=(openbox xfwm4 mutter fluxbox dbus-daemon x11-utils)
# KDE's window manager alone: its recommendations would bring a whole desktop.
WINDOW_MANAGER_PACKAGES_WITHOUT_RECOMMENDS=(kwin-x11)
WINDOW_MANAGER_PID=""
start_window_manager() {
  local home="${WINDOW_MANAGER_HOME:-$HOME}" session
  if [ -n "${WINDOW_MANAGER_ROOT:-}" ]; then
    mkdir -p "$WINDOW_MANAGER_ROOT$home"
    session=(chroot "$WINDOW_MANAGER_ROOT" /usr/bin/env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin NO_AT_BRIDGE=1 HOME="$home")
  else
    mkdir -p "$home"
    session=(env NO_AT_BRIDGE=1 HOME="$home")
  fi
  case "$1" in
    openbox) "${session[@]}" openbox --sm-disable </dev/null >/dev/null 2>&1 & ;;
    xfwm4) "${session[@]}" dbus-run-session -- xfwm4 --compositor=off --sm-client-disable </dev/null >/dev/null 2>&1 & ;;
    mutter) "${session[@]}" dbus-run-session -- mutter --x11 --replace --sm-disable </dev/null >/dev/null 2>&1 & ;;
    kwin) "${session[@]}" QT_QPA_PLATFORM=xcb dbus-run-session -- kwin_x11 --replace </dev/null >/dev/null 2>&1 & ;;
    icewm) "${session[@]}" icewm </dev/null >/dev/null 2>&1 & ;;
    fluxbox) "${session[@]}" fluxbox </dev/null >/dev/null 2>&1 & ;;
    *) echo "start_window_manager: unknown window manager '$1'" >&2; return 1 ;;
  esac
  WINDOW_MANAGER_PID=$!
  local _
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "The window manager $1 did not start on $DISPLAY." >&2
  return 1
}

stop_window_manager() {
  [ -n "$WINDOW_MANAGER_PID" ] || return 0
  # Some run under dbus-run-session, which leaves the window manager and its bus running when it
  # ends itself; fluxbox has a helper of its own that draws the background.
  local children
  children=$(ps -o pid= --ppid "$WINDOW_MANAGER_PID" || true)
  # shellcheck disable=SC2086
  kill $children "$WINDOW_MANAGER_PID" 2>/dev/null || true
  wait "$WINDOW_MANAGER_PID" 2>/dev/null || true
  WINDOW_MANAGER_PID=""
  # The window manager's mark stays on the root window after it is gone.
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
}
