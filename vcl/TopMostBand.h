// Takes the program's always-on-top windows out of the always-on-top band and puts them back:
// while a modal box is up (all of them, hidden ones included) and while the program is inactive
// or minimised (only those above the main window). Take-outs nest; only the put-back matching
// the first one moves the windows back.
#pragma once
#include <windows.h>

#include <vector>

// True while the window lies in the always-on-top band.
inline bool IsTopMost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// ShowWindow for a window that may lie in the always-on-top band. Such a window is shown outside
// the band and put back into it once shown.
void ShowInBand(HWND window, int showCommand);

class TopMostBand {
 public:
  enum Scope { AllWindows, AboveMainWindow };

  TopMostBand() = default;
  ~TopMostBand();
  TopMostBand(const TopMostBand&) = delete;
  TopMostBand& operator=(const TopMostBand&) = delete;

  // EOutOfMemory, with the system's error code, when the hidden floor window that the take-out
  // needs cannot be made; nothing is taken out then.
  void TakeOut(HWND applicationWindow, HWND mainWindow, Scope scope);
  void PutBack();

 private:
  void RaiseFloor();

  int level_ = 0;
  HWND floor_ = nullptr;  // hidden, unowned: marks the top of the normal band
  std::vector<HWND> taken_;  // top to bottom
};
