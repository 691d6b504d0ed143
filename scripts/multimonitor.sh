# Sourced by the test desktops (tests/environment/desktop.sh): a headless X display of several
# monitors, as Wine sees them.
#
# TigerVNC's Xvnc takes a desktop layout of several screens from a VNC client and gives each its
# own RandR output; Wine 8 reads those as monitors, left of or above the primary one too. The X
# root cannot have negative coordinates, so the layout is shifted to start at 0,0 and Wine's
# primary monitor is the first output.
MULTIMONITOR_PACKAGES=(tigervnc-standalone-server x11-xserver-utils x11-utils python3)
MULTIMONITOR_PID=""

# start_multimonitor_display WxH+X+Y ...: the first geometry is the primary monitor, in Windows
# coordinates (X and Y may be negative). Exports DISPLAY.
start_multimonitor_display() {
  local n=71
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  export DISPLAY=":$n"
  local minx=0 miny=0 width=0 height=0 g w h x y
  for g in "$@"; do
    [[ $g =~ ^([0-9]+)x([0-9]+)([+-][0-9]+)([+-][0-9]+)$ ]] || return 1
    x=$((BASH_REMATCH[3])) y=$((BASH_REMATCH[4]))
    ((x < minx)) && minx=$x
    ((y < miny)) && miny=$y
  done
  local screens=()
  for g in "$@"; do
    [[ $g =~ ^([0-9]+)x([0-9]+)([+-][0-9]+)([+-][0-9]+)$ ]]
    w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=$((BASH_REMATCH[3] - minx)) y=$((BASH_REMATCH[4] - miny))
    screens+=("${w}x${h}+${x}+${y}")
    ((x + w > width)) && width=$((x + w))
    ((y + h > height)) && height=$((y + h))
  done
  MULTIMONITOR_SOCKET="$ROOT/build/vnc-$n.socket"
  Xvnc "$DISPLAY" -geometry "${width}x${height}" -depth 24 -dpi 96 -noreset -nolisten tcp -SecurityTypes None \
    -rfbport -1 -rfbunixpath "$MULTIMONITOR_SOCKET" -rfbunixmode 0600 >/dev/null 2>&1 &
  MULTIMONITOR_PID=$!
  for _ in $(seq 100); do [ -S "$MULTIMONITOR_SOCKET" ] && xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  timeout 20 python3 "$ROOT/scripts/desktop_layout.py" "$MULTIMONITOR_SOCKET" "${screens[@]}" || return 1
  xrandr --output VNC-0 --primary
  [ "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')" = "$#" ]
}

stop_multimonitor_display() {
  if [ -n "$MULTIMONITOR_PID" ]; then
    kill "$MULTIMONITOR_PID" 2>/dev/null || true
    wait "$MULTIMONITOR_PID" 2>/dev/null || true
    MULTIMONITOR_PID=""
  fi
  rm -f "${MULTIMONITOR_SOCKET:-}"
}
