#!/usr/bin/env bash
# Installs what is missing, builds Zorvandel.exe and starts it (under Wine on Linux).
source "$(dirname "$0")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
build_windows
ensure_wineprefix
exec wine "$BUILD/app/Zorvandel.exe"
