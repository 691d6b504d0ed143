#include "bench/NotepadSettings.h"

#include <windows.h>

namespace {
void SetNumber(HKEY key, const char* name, DWORD value) {
  RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}
}  // namespace

void SetNotepadSettings(int windowWidth, int windowHeight) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Notepad", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  // The memo's font as CreateFontFor makes it: "MS Sans Serif", 24 pixels high, normal weight,
  // any character set and pitch. Notepad keeps the size in tenths of a point: 24 px at 96 dpi.
  static const char face[] = "MS Sans Serif";
  RegSetValueExA(key, "lfFaceName", 0, REG_SZ, reinterpret_cast<const BYTE*>(face), sizeof face);
  SetNumber(key, "iPointSize", 180);
  SetNumber(key, "lfWeight", FW_NORMAL);
  SetNumber(key, "lfCharSet", DEFAULT_CHARSET);
  SetNumber(key, "lfPitchAndFamily", DEFAULT_PITCH | FF_DONTCARE);
  SetNumber(key, "fWrap", 1);
  SetNumber(key, "iWindowPosX", 0);
  SetNumber(key, "iWindowPosY", 0);
  SetNumber(key, "iWindowPosDX", static_cast<DWORD>(windowWidth));
  SetNumber(key, "iWindowPosDY", static_cast<DWORD>(windowHeight));
  RegCloseKey(key);
}
