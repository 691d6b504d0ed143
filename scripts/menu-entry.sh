# The desktop menu entry of the installed program (freedesktop.org: a .desktop file in
# $XDG_DATA_HOME/applications and the program's icon in the hicolor theme), sourced by run.sh.
DATA_HOME="${XDG_DATA_HOME:-$HOME/.local/share}"
MENU_ENTRY="$DATA_HOME/applications/zorvandel.desktop"
ICON_THEME="$DATA_HOME/icons/hicolor"
ICON_SIZES=(16 32 48 256)  # the pictures that app/Zorvandel.ico holds at these sizes

# Writes the entry that starts `exe` with Wine in `prefix`, from the program's folder, and the
# icon at each size taken from the .ico as it is drawn there; the entry must pass
# desktop-file-validate.
install_menu_entry() {
  local exe="$1" prefix="$2" size frame
  for size in "${ICON_SIZES[@]}"; do
    frame=$(identify -format '%p %w\n' "$ROOT/app/Zorvandel.ico" | awk -v s="$size" '$2 == s { print $1; exit }')
    [ -n "$frame" ] || { echo "app/Zorvandel.ico holds no ${size}x${size} picture" >&2; return 1; }
    mkdir -p "$ICON_THEME/${size}x${size}/apps"
    convert "$ROOT/app/Zorvandel.ico[$frame]" "PNG32:$ICON_THEME/${size}x${size}/apps/zorvandel.png"
  done
  mkdir -p "${MENU_ENTRY%/*}"
  cat >"$MENU_ENTRY" <<ENTRY
[Desktop Entry]
Type=Application
Name=Zorvandel
GenericName=Cover panel and notes
GenericName[de]=Abdeckfläche und Notizen
Comment=A light-blue panel above the other windows, to cover part of the screen and hold notes
Comment[de]=Hellblaue Fläche über den anderen Fenstern, zum Abdecken und für Notizen
Exec=env WINEPREFIX="$prefix" wine "$exe"
Path=${exe%/*}
Icon=zorvandel
Terminal=false
Categories=Utility;
StartupWMClass=zorvandel.exe
ENTRY
  desktop-file-validate "$MENU_ENTRY"
  refresh_menu_caches
}

# Removes the entry and the icons that install_menu_entry wrote, at every size, also those that an
# earlier version installed at sizes that the icon no longer holds.
uninstall_menu_entry() {
  rm -f "$MENU_ENTRY" "$ICON_THEME"/*/apps/zorvandel.png
  refresh_menu_caches
}

# Icon lookups that keep a cache of the theme see the change at once where the tool is there.
refresh_menu_caches() {
  if command -v gtk-update-icon-cache >/dev/null && [ -f "$ICON_THEME/index.theme" ]; then
    gtk-update-icon-cache -q "$ICON_THEME" || true
  fi
}
