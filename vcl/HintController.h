// The hint of the control under the pointer: shown after Pause of rest, hidden after HidePause,
// by any key, mouse button or wheel, or when the pointer leaves; shown again once the pointer has
// left and come back.
#pragma once
#include <windows.h>

#include "vcl/HintWindow.h"

class TWinControl;

class THintController {
 public:
  THintController();
  THintController(const THintController&) = delete;
  THintController& operator=(const THintController&) = delete;

  int Pause = 500;       // ms of rest before a hint appears
  int HidePause = 2500;  // ms a hint stays

  void Observe(const MSG& message);  // every message the loop takes, before it is dispatched
  void Cancel();                     // hides the hint and forgets the control

 private:
  enum class State { Idle, Waiting, Shown, Expired, Interrupted };

  void MouseOver(TWinControl* control);
  void Interrupt();
  void WatchForReturn();
  void CheckReturn();
  void StartWait();
  void ShowHint();
  void HideHint();
  void OnTimer(UINT_PTR id);

  TWinControl* control_ = nullptr;
  State state_ = State::Idle;
  THintWindow window_;
};
