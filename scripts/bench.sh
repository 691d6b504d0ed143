#!/usr/bin/env bash
# Builds and runs the benchmarks: line-break adjustment on the host (Google Benchmark), then under
# Wine with a private X display loading notes files into the cover window and into notepad (time
# and peak memory), and the program's start-up beside a bare program. Prints figures only.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}" xvfb libbenchmark-dev

cmake -S "$ROOT/bench" -B "$ROOT/build/bench-native" >/dev/null
cmake --build "$ROOT/build/bench-native" -j "$(nproc)"
cmake -S "$ROOT/bench" -B "$ROOT/build/bench-win" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$ROOT/build/bench-win" -j "$(nproc)"
build_windows Zorvandel

"$ROOT/build/bench-native/line_breaks_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

trap stop_display EXIT
start_display
ensure_wineprefix
wine "$ROOT/build/bench-win/notes_file_bench.exe"
# The programs' windows managed alike, whatever the test command set for its own runs.
for exe in Zorvandel.exe bare_window.exe bare_window_themed.exe; do
  wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$exe\\X11 Driver" /v Managed /d Y /f >/dev/null 2>&1
done
bench="$ROOT/build/bench-win"
wine "$bench/startup_bench.exe" "$(winepath -w "$BUILD/app/Zorvandel.exe")" \
  "$(winepath -w "$bench/bare_window.exe")" "$(winepath -w "$bench/bare_window_themed.exe")"
