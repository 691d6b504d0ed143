#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every test with ctest. The
# test fixtures (tests/environment) start the virtual displays, Wine servers, window manager and
# small file systems that the tests need, and stop them again. Exits non-zero when a test fails;
# when CI is set, also when a test was skipped.
source "$(dirname "$0")/common.sh"
source "$ROOT/scripts/multimonitor.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${CLANG_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINE_PACKAGES[@]}" \
  "${MULTIMONITOR_PACKAGES[@]}" "${WINDOW_MANAGER_PACKAGES[@]}" xvfb x11-xkb-utils imagemagick xdotool \
  libclang-rt-14-dev desktop-file-utils
build_windows

# What the fixtures started is stopped by ctest; after an interruption, here.
state="$BUILD/test-environment"
stop_environment() {
  bash "$ROOT/tests/environment/desktop.sh" "$state" stop-all
  bash "$ROOT/tests/environment/disks.sh" "$state" unmount
}
trap stop_environment EXIT

results="$BUILD/test-results.xml"
status=0
ctest --preset debian-gcc --output-junit "$results" || status=$?
if [ -n "${CI:-}" ] && [ -f "$results" ]; then
  skipped=$(grep -c '<skipped' "$results" || true)
  if [ "$skipped" -gt 0 ]; then
    echo "$skipped test(s) skipped; under CI every test must run." >&2
    status=1
  fi
fi
exit $status
