#!/usr/bin/env bash
# Installs what is missing, builds, starts a private X display and wineserver, runs every test and
# stops what it started. Exits non-zero when any test fails.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${CLANG_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
  "${WINE_PACKAGES[@]}" xvfb imagemagick xdotool "${WINDOW_MANAGER_PACKAGES[@]}"
build_windows

full_disk="$ROOT/build/fulldisk"
few_inodes="$ROOT/build/fewinodes"
cleanup() {
  stop_window_manager
  declare -F stop_multimonitor_display >/dev/null && stop_multimonitor_display
  stop_display
  for disk in "$full_disk" "$few_inodes"; do
    mountpoint -q "$disk" 2>/dev/null && umount "$disk" || true
  done
}
trap cleanup EXIT
start_display

# A persistent Wine server first, so that the prefix set-up and every test process share it.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1 || true  # one may already serve this prefix
ensure_wineprefix --no-crash-dialog
# There is no window manager on this display. The test programs' windows are left unmanaged, so
# that hiding one does not wait two seconds for a window manager to confirm it. Zorvandel.exe
# stays managed as on a desktop (input from SendInput activates windows only then), with Wine
# drawing the frames that a window manager would draw.
x11='HKCU\Software\Wine\X11 Driver'
wine reg add "$x11" /v Managed /d N /f >/dev/null 2>&1
wine reg add "$x11" /v Decorated /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\AppDefaults\Zorvandel.exe\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1

# Tiny file systems that fill up for real (needs root): one runs out of room, the other out of
# inodes (files) long before room.
mkdir -p "$full_disk" "$few_inodes"
if [ "$(id -u)" -eq 0 ]; then
  mountpoint -q "$full_disk" || mount -t tmpfs -o size=64k tmpfs "$full_disk"
  mountpoint -q "$few_inodes" || mount -t tmpfs -o size=256k,nr_inodes=16 tmpfs "$few_inodes"
fi
export ZORVANDEL_TEST_FULL_DISK="$full_disk" ZORVANDEL_TEST_FEW_INODES="$few_inodes"

# The end-to-end tests leave pictures of the X screen here; scripts/screenshots.sh takes them
# into docs/.
export ZORVANDEL_SCREENSHOTS="$ROOT/build/screenshots"
mkdir -p "$ZORVANDEL_SCREENSHOTS"

status=0
ctest --test-dir "$BUILD" --output-on-failure --timeout 300 || status=$?

# The program built with clang and lld: the executable tests read its manifest, version block,
# icon and header from the file and start it once, until its cover window and memo show.
echo "Zorvandel.exe built with clang"
if build_windows_clang Zorvandel; then
  ZORVANDEL_EXE="$CLANG_BUILD/app/Zorvandel.exe" timeout 120 wine "$BUILD/tests/app/executable_test.exe" \
    </dev/null || status=$?
else
  status=1
fi

# The cases of the pointer and the keyboard once more under window managers, which map, frame,
# stack and focus the windows themselves and take the moves that Wine hands them: under openbox
# the end of the program, moves, presses and keys on the cover window, its hint and its painting;
# under xfwm4, the second one that takes moves (_NET_WM_MOVERESIZE), the double click, the drag
# and the other ways to end. Stay with the run above: the notes dialog's cases (under openbox a
# right press on the memo does not always show the dialog again once it was hidden, nor through
# the hint lying over the pointer's place) and the start modes (openbox places a window restored
# from a minimised start itself, at 0,0).
ending_cases='Ending\.|LeftDrag'
window_manager_cases=(
  "openbox $ending_cases|Hint|TypedUmlauts|TabAndShiftTab|ContextMenuKeys|Switching|OnScreen\.(CoverWindow|CloseBox|SystemMenu)|StartupError|CoverWindowStart"
  "xfwm4 $ending_cases"
)
for entry in "${window_manager_cases[@]}"; do
  window_manager="${entry%% *}"
  echo "Under the window manager $window_manager"
  if start_window_manager "$window_manager"; then
    ZORVANDEL_SCREENSHOTS="" ctest --test-dir "$BUILD" --output-on-failure --timeout 300 -R "${entry#* }" || status=$?
  else
    status=1
  fi
  stop_window_manager
done

# Two monitors, the second right of the primary one and then left of it. Wine reads the monitors
# when its server starts, so each layout gets a server of its own.
source "$ROOT/scripts/multimonitor.sh"
ensure_packages "${MULTIMONITOR_PACKAGES[@]}"
main_display="$DISPLAY"
for layout in "1280x1024+0+0 1024x768+1280+0" "1280x1024+0+0 1024x768-1024+0"; do
  echo "Two monitors: $layout"
  wineserver -k 2>/dev/null && wineserver -w || true
  # shellcheck disable=SC2086
  if start_multimonitor_display $layout; then
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wine cmd /c exit </dev/null >/dev/null 2>&1  # Wine's own processes, started off our output
    timeout 300 wine "$BUILD/tests/multimonitor/multimonitor_test.exe" </dev/null || status=$?
  else
    echo "The display of two monitors did not start." >&2
    status=1
  fi
  wineserver -k 2>/dev/null && wineserver -w || true
  stop_multimonitor_display
done
export DISPLAY="$main_display"

# Host build of the portable pieces: the line-break fuzzer under sanitizers, for a bounded time.
ensure_packages clang libclang-rt-14-dev libbenchmark-dev
cmake -S "$ROOT" -B "$ROOT/build/native" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$ROOT/build/native" -j "$(nproc)"
ctest --test-dir "$ROOT/build/native/tests/native" --output-on-failure --timeout 300 || status=$?
exit $status
