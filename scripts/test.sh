#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests, and runs every test with ctest. The
# test fixtures (tests/environment) start the virtual displays, Wine servers, window manager and
# small file systems that the tests need, and stop them again. Exits non-zero when a test fails;
# when CI is set, also when a test was skipped.
source "$(dirname "$0")/common.sh"
source "$ROOT/scripts/multimonitor.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${CLANG_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINE_PACKAGES[@]}" \
  "${MULTIMONITOR_PACKAGES[@]}" "${WINDOW_MANAGER_PACKAGES[@]}" xvfb x11-xkb-utils imagemagick xdotool \
  libclang-rt-14-dev desktop-file-utils debootstrap
ensure_packages --no-install-recommends "${WINDOW_MANAGER_PACKAGES_WITHOUT_RECOMMENDS[@]}"

# What the fixtures started is stopped by ctest; after an interruption, here.
state="$BUILD/test-environment"
wine10_root="$ROOT/build/wine10-root"
wine10_make=""
stop_environment() {
  if [ -n "$wine10_make" ] && kill -0 "$wine10_make" 2>/dev/null; then kill -- "-$wine10_make" 2>/dev/null || true; fi
  bash "$ROOT/tests/environment/desktop.sh" "$state" stop-all
  bash "$ROOT/tests/environment/disks.sh" "$state" unmount
  bash "$ROOT/tests/environment/wine10-root.sh" "$wine10_root" unmount
}
trap stop_environment EXIT

# The Debian 13 root folder (Wine 10, icewm) takes minutes to make on a fresh machine: it is made
# meanwhile, and the desktops that use it wait for it. In a session of its own, so that an
# interruption ends all of it.
mkdir -p "$ROOT/build"
setsid bash "$ROOT/tests/environment/wine10-root.sh" "$wine10_root" make >"$ROOT/build/wine10-root.make.log" 2>&1 &
wine10_make=$!

build_windows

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
