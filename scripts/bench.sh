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

trap stop_display EXIT
start_display
ensure_wineprefix
wine "$ROOT/build/bench-win/notes_file_bench.exe"
