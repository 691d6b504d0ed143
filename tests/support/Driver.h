// Driving a running program from a GoogleTest program under Wine, as a user would:
//
//   driver::RunningProgram program(driver::ZorvandelExe());           // ended when it goes out of scope
//   HWND cover = nullptr;
//   ASSERT_TRUE(driver::WaitUntil([&] { return driver::IsVisible(cover = driver::CoverWindow(program.Id())); }));
//   driver::Click(driver::Centre(cover), driver::Button::Right);               // real input (XTEST)
//   ASSERT_TRUE(driver::WaitUntil([&] { return driver::IsVisible(driver::NotesWindow(program.Id())); }));
//   driver::PressKeys({VK_MENU, VK_F4});
//   EXPECT_EQ(program.WaitForExit(), 0u);
//
// Paths.h: the built program, Linux-to-Windows paths, the screenshot folder.
// RunningProgram.h: start in a start mode, exit code, ended on destruction.
// Wait.h: WaitUntil(condition, timeout), polling.
// ProgramWindows.h: windows of a process by class and caption, text, rectangle, styles, focus.
// Input.h: mouse and keyboard as device events of the X server.
// RegistrySetting.h: a setting of the user's registry for the programs started while it lasts.
// WindowManager.h: the window manager's active window; another program's window.
// XScreen.h: pixels and pictures of the X screen as a person sees it; PaintCheck.h: painted there.
#pragma once
#include "tests/support/Input.h"
#include "tests/support/Paths.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/RegistrySetting.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/PaintCheck.h"
#include "tests/support/XScreen.h"
#include "tests/support/Wait.h"
#include "tests/support/WindowManager.h"

namespace driver {

// The middle of a window's rectangle on the screen.
inline POINT Centre(HWND window) {
  const RECT rect = WindowRect(window);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace driver
