# Shared by run.sh and test.sh: installs what is missing and builds the Windows program.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/win"

# Installs the given Debian packages that are not installed yet.
ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

BUILD_PACKAGES=(cmake make g++-mingw-w64-x86-64-win32 mingw-w64-tools)
# The second toolchain: clang, lld and LLVM's archiver, over the MinGW-w64 of BUILD_PACKAGES.
CLANG_PACKAGES=(clang lld llvm)
# locales: the Japanese locale that the code page 932 tests generate with localedef.
TEST_PACKAGES=(googletest locales)
WINE_PACKAGES=(wine wine64 fonts-wine)

# Configures the Windows build with GCC and builds the given targets (all without arguments).
build_windows() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" ${1:+--target "$@"}
}

# The same with clang and lld, in a build folder of its own.
CLANG_BUILD="$ROOT/build/clang"
build_windows_clang() {
  cmake -S "$ROOT" -B "$CLANG_BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/clang-mingw-w64-x86_64.cmake" >/dev/null &&
    cmake --build "$CLANG_BUILD" -j "$(nproc)" ${1:+--target "$@"}
}

# A private Wine prefix inside the build folder, made once. The first Wine program in a new prefix
# makes it, running wineboot itself; calling `wineboot -i` for that would run it twice at once and
# leave two service managers behind, which later start two desktops for one program and can keep
# it from ever showing a window.
export WINEPREFIX="${WINEPREFIX:-$ROOT/build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
ensure_wineprefix() {
  [ -f "$WINEPREFIX/system.reg" ] || wine cmd /c exit </dev/null >/dev/null 2>&1
}

# Starts Xvfb on the first free display from :91 on and exports DISPLAY; stop_display ends it.
XVFB_PID=""
start_display() {
  local n=91
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
}

# Starts the window manager (openbox, xfwm4, ...) on $DISPLAY, sets WINDOW_MANAGER_PID and waits
# until it has taken the screen (it names itself on the root window).
WINDOW_MANAGER_PID=""
start_window_manager() {
  case "$1" in
    openbox) openbox --sm-disable </dev/null >/dev/null 2>&1 & ;;
    *) "$1" </dev/null >/dev/null 2>&1 & ;;
  esac
  WINDOW_MANAGER_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "The window manager $1 did not take the display $DISPLAY." >&2
  return 1
}

# Ends the Wine server of our prefix and the display that start_display started.
stop_display() {
  wineserver -k 2>/dev/null || true
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
