#!/usr/bin/env bash
# Tiny file systems that fill up for real: one runs out of room, the other out of inodes (files)
# long before room. Mounting needs root; without it the folders stay plain and the cases that need
# them are skipped.
#
#   disks.sh STATE mount | unmount
set -euo pipefail
STATE="$1"
full_disk="$STATE/fulldisk"
few_inodes="$STATE/fewinodes"
case "$2" in
  mount)
    mkdir -p "$full_disk" "$few_inodes"
    if [ "$(id -u)" -ne 0 ]; then
      echo "Not root: no small file systems, the cases that need them are skipped."
      exit 0
    fi
    mountpoint -q "$full_disk" || mount -t tmpfs -o size=64k tmpfs "$full_disk"
    mountpoint -q "$few_inodes" || mount -t tmpfs -o size=256k,nr_inodes=16 tmpfs "$few_inodes"
    ;;
  unmount)
    for disk in "$full_disk" "$few_inodes"; do
      if mountpoint -q "$disk" 2>/dev/null; then umount "$disk"; fi
    done
    ;;
  *) echo "usage: disks.sh STATE mount|unmount" >&2; exit 2 ;;
esac
