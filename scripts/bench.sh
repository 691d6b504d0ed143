#!/usr/bin/env bash
# Builds and runs the benchmarks: line-break adjustment on the host (Google Benchmark), then under
# Wine with a private X display loading notes files into the cover window and into notepad (time
# and peak memory), and the program's start-up beside a bare program. Prints figures only.
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}" xvfb libbenchmark-dev

# One project with the program's own flags: the host tree for the portable code, the Windows
# tree of the program for the rest.
native="$ROOT/build/bench-native"
cmake -S "$ROOT" -B "$native" >/dev/null
cmake --build "$native" -j "$(nproc)" --target line_breaks_bench
build_windows Zorvandel notes_file_bench bare_window bare_window_themed startup_bench

"$native/bench/line_breaks_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

trap stop_display EXIT
start_display
ensure_wineprefix
bench="$BUILD/bench"
wine "$bench/notes_file_bench.exe"
# The programs' windows managed alike, whatever the test command set for its own runs.
for exe in Zorvandel.exe bare_window.exe bare_window_themed.exe; do
  wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$exe\\X11 Driver" /v Managed /d Y /f >/dev/null 2>&1
done
wine "$bench/startup_bench.exe" "$(winepath -w "$BUILD/app/Zorvandel.exe")" \
  "$(winepath -w "$bench/bare_window.exe")" "$(winepath -w "$bench/bare_window_themed.exe")"
