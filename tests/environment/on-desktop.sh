#!/usr/bin/env bash
# Runs a Windows test program under Wine on a test desktop: the one that ZORVANDEL_TEST_DESKTOP
# names ("bare" when unset), started by desktop.sh. ctest uses it as the test programs' emulator.
#
#   on-desktop.sh STATE PROGRAM.exe [ARGUMENTS...]
#
# Listing a program's tests needs no desktop: ctest does it before any fixture has run, so that
# runs in a prefix of its own without a display.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
STATE="$1"
shift
if [[ " $* " == *" --gtest_list_tests "* ]]; then
  unset DISPLAY
  export WINEPREFIX="$STATE/prefix-list"
  mkdir -p "$WINEPREFIX"
  # One server serves all the listings of a ctest start, and ends by itself a few seconds after
  # the last. The first program of its session starts the session's own programs (services,
  # devices), which keep that program's output until the server ends: a quiet program starts them
  # here, since ctest reads a listing's output to its end and would otherwise wait for the server
  # to end after every listing, and start a new one for the next.
  wineserver -p5 </dev/null >/dev/null 2>&1 || true
  ensure_wineprefix
  wine cmd /c exit </dev/null >/dev/null 2>&1
  exec wine "$@"
fi
desktop="${ZORVANDEL_TEST_DESKTOP:-bare}"
env_file="$STATE/$desktop.env"
if [ ! -f "$env_file" ]; then
  echo "The test desktop '$desktop' is not running ($env_file is missing): run the tests with ctest, which starts it." >&2
  exit 1
fi
# shellcheck disable=SC1090
source "$env_file"
export DISPLAY WINEPREFIX="$DESKTOP_WINEPREFIX" PATH="${DESKTOP_PATH:-$PATH}"
exec wine "$@"
