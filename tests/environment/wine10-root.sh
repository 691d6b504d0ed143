#!/usr/bin/env bash
# Debian 13's Wine 10 on this machine: a Debian 13 root folder made with debootstrap from the
# Debian archive that this machine's apt sources name, with Wine inside, and the few things of the
# host that Wine needs bound into it while a test desktop runs. Debian 13's icewm lives there too.
#
#   wine10-root.sh DIR make      makes DIR once (a complete one is kept); waits for a make under way
#   wine10-root.sh DIR mount     binds the host's X sockets and this work tree into DIR
#   wine10-root.sh DIR unmount   undoes every mount under DIR
#   wine10-root.sh DIR bin BIN   writes BIN/wine and BIN/wineserver, which run DIR's Wine
#
# Every removal of DIR first unmounts it: the bound work tree would otherwise be emptied through
# it. Making and mounting need root.
set -euo pipefail
DIR="$(realpath -m "$1")"
command="$2"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
COMPLETE="$DIR/.complete"
# What the tests run inside besides Wine: xdotool for real input, xprop to ask after the window
# manager, ImageMagick's import to read the screen. And icewm as users of Debian 13 have it: Debian
# 12's gives no focus to a window that takes the focus itself, as Wine's do, while no window holds
# it, at a program's start among others.
PACKAGES=(wine wine64 fonts-wine xdotool x11-utils imagemagick icewm)

# The Debian archive of this machine's apt sources (deb822 "URIs:" and one-line "deb" entries).
debian_mirror() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    sed -n -E 's/^URIs:[[:space:]]*([^[:space:]]+).*/\1/p; s/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+).*/\2/p' |
    grep -E '/debian/?$' | head -n 1 || true
}

# The mount points under DIR, deepest first.
mounts_under() {
  findmnt -rn -o TARGET | grep -E "^$DIR(/|$)" | sort -r || true
}

unmount_root() {
  local target
  for target in $(mounts_under); do umount -R "$target" 2>/dev/null || umount -l "$target" 2>/dev/null || true; done
  if [ -n "$(mounts_under)" ]; then
    echo "wine10-root.sh: still mounted under $DIR: $(mounts_under | tr '\n' ' ')" >&2
    return 1
  fi
}

# Those of PACKAGES that the root folder lacks: a folder made before a package joined the list
# gets it too.
install_missing_packages() {
  local missing=() package
  for package in "${PACKAGES[@]}"; do
    chroot "$DIR" dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  chroot "$DIR" apt-get update -qq >>"$DIR.log" 2>&1
  DEBIAN_FRONTEND=noninteractive chroot "$DIR" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >>"$DIR.log" 2>&1 || { echo "wine10-root.sh: installing ${missing[*]} failed, see $DIR.log" >&2; return 1; }
  chroot "$DIR" apt-get clean
}

make_root() {
  if [ -f "$COMPLETE" ]; then
    install_missing_packages
    return
  fi
  unmount_root
  rm -rf --one-file-system "$DIR"
  local mirror
  mirror="$(debian_mirror)"
  [ -n "$mirror" ] || { echo "wine10-root.sh: no Debian archive found in /etc/apt/sources*" >&2; return 1; }
  local started=$SECONDS
  debootstrap --variant=minbase trixie "$DIR" "$mirror" >"$DIR.log" 2>&1 ||
    { echo "wine10-root.sh: debootstrap failed, see $DIR.log" >&2; return 1; }
  echo "Debian 13 root made in $((SECONDS - started)) s"
  started=$SECONDS
  install_missing_packages
  echo "Wine $(chroot "$DIR" dpkg-query -W -f='${Version}' wine) installed in $((SECONDS - started)) s"
  touch "$COMPLETE"
}

# Only what Wine needs: the kernel's process list, a shared-memory folder of its own, the X
# sockets, and this work tree at its own path, so that the tests' paths hold inside as outside.
# /dev keeps the device nodes that debootstrap made.
mount_root() {
  [ -f "$COMPLETE" ] || { echo "wine10-root.sh: $DIR is not made yet" >&2; return 1; }
  unmount_root
  mount -t proc proc "$DIR/proc"
  mkdir -p "$DIR/dev/shm" "$DIR/tmp/.X11-unix" "$DIR$ROOT"
  mount -t tmpfs -o mode=1777 tmpfs "$DIR/dev/shm"
  mount --bind /tmp/.X11-unix "$DIR/tmp/.X11-unix"
  # Not recursive: the root folder lies inside the work tree, and its mounts stay out of the copy.
  mount --bind "$ROOT" "$DIR$ROOT"
}

# Wrappers named as Wine's commands, to be put first on the path: they run the root's Wine in
# the current folder with the current environment, but the root's own path (the wrappers lie in the
# bound work tree, and would otherwise call themselves inside).
write_bin() {
  local bin="$1" name
  mkdir -p "$bin"
  for name in wine wineserver; do
    printf '#!/bin/sh\nexec chroot %q /usr/bin/env --chdir="$PWD" PATH=/usr/bin:/bin %s "$@"\n' "$DIR" "$name" \
      >"$bin/$name"
    chmod +x "$bin/$name"
  done
}

needs_root() {
  [ "$(id -u)" -eq 0 ] || { echo "wine10-root.sh: needs root (debootstrap, chroot, mount)" >&2; exit 1; }
}

case "$command" in
  make)
    needs_root
    mkdir -p "$(dirname "$DIR")"
    # One make at a time: a second caller waits for the first and then finds DIR complete.
    exec 9>"$DIR.lock"
    flock 9
    make_root
    ;;
  mount) needs_root; mount_root ;;
  unmount) unmount_root ;;
  bin) write_bin "$3" ;;
  *) echo "usage: wine10-root.sh DIR make|mount|unmount|bin BIN" >&2; exit 2 ;;
esac
