#!/usr/bin/env bash
# Builds and runs the benchmarks: line-break adjustment on the host (Google Benchmark), then
# loading and saving notes files under Wine with a private X display. Prints figures only.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}" xvfb libbenchmark-dev

cmake -S "$ROOT/bench" -B "$ROOT/build/bench-native" >/dev/null
cmake --build "$ROOT/build/bench-native" -j "$(nproc)"
cmake -S "$ROOT/bench" -B "$ROOT/build/bench-win" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$ROOT/build/bench-win" -j "$(nproc)"

"$ROOT/build/bench-native/line_breaks_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

started_xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$started_xvfb" ] && kill "$started_xvfb" 2>/dev/null || true
}
trap cleanup EXIT
n=91
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
started_xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
ensure_wineprefix
wine "$ROOT/build/bench-win/notes_file_bench.exe"
