#!/usr/bin/env bash
# Configures and builds a second build tree of the project, for a test that needs the program or
# the portable code built another way (another compiler, the host).
#
#   build-tree.sh SOURCE BINARY TARGET [CMAKE OPTIONS...]
set -euo pipefail
source_dir="$1" binary_dir="$2" target="$3"
shift 3
cmake -S "$source_dir" -B "$binary_dir" "$@" >/dev/null
cmake --build "$binary_dir" -j "$(nproc)" --target "$target"
