#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"

namespace {
class CoverWindowUse : public InProcessProgram {
 protected:
  void SetUp() override {
    InProcessProgram::SetUp();
    ShowCoverWindow();
  }
  std::string MemoText() {
    char text[256] = {};
    GetWindowTextA(MemoWindow(), text, sizeof text);
    return text;
  }
};

// Sends a context-menu request; true when a pop-up menu appeared (it is closed at once).
bool ContextMenuAppears(HWND window, LPARAM position) {
  static bool appeared;
  appeared = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND menu = FindWindowA("#32768", nullptr);
    if (menu && IsWindowVisible(menu)) {
      appeared = true;
      EndMenu();
    }
  });
  SendMessageA(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), position);
  KillTimer(nullptr, timer);
  return appeared;
}
}  // namespace

TEST_F(CoverWindowUse, ContextMenuNeverAppearsByMouseOrKeyboard) {
  EXPECT_FALSE(ContextMenuAppears(MemoWindow(), MAKELPARAM(400, 400)));
  EXPECT_FALSE(ContextMenuAppears(MemoWindow(), -1));  // the menu key or Shift+F10
  EXPECT_FALSE(IsWindowVisible(NotesDialog()));
}

TEST_F(CoverWindowUse, TabTypesNothingAndKeepsTheFocusEnterBreaksTheLine) {
  SetFocus(MemoWindow());
  SetWindowTextA(MemoWindow(), "ab");
  SendMessageA(MemoWindow(), EM_SETSEL, 2, 2);
  for (WPARAM key : {WPARAM{VK_TAB}, WPARAM{VK_RETURN}}) {
    PostMessageA(MemoWindow(), WM_KEYDOWN, key, 1);
    PostMessageA(MemoWindow(), WM_KEYUP, key, 0xC0000001);
    Application->ProcessMessages();
  }
  PostMessageA(MemoWindow(), WM_CHAR, 'c', 1);
  Application->ProcessMessages();
  EXPECT_EQ(MemoText(), "ab\r\nc");
  EXPECT_EQ(GetFocus(), MemoWindow());
}

TEST_F(CoverWindowUse, DoubleClickEndsTheMessageLoopEvenThoughItsSecondPressStartsAMove) {
  PostMessageA(MemoWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
  // A loop that the double click did not end is ended by this timer, and the test fails.
  static bool timedOut;
  timedOut = false;
  const UINT_PTR bound = SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR, DWORD) {
    timedOut = true;
    Application->Terminate();
  });
  Application->Run();
  KillTimer(nullptr, bound);
  EXPECT_FALSE(timedOut) << "the double click did not end the message loop";
  EXPECT_TRUE(IsWindow(CoverWindow()));  // destroyed only with the application
}
