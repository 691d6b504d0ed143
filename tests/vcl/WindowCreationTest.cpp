// A window that the system cannot create raises the platform's error with the system's reason.
#include <gtest/gtest.h>

#include "tests/support/RefusedWindowClass.h"
#include "vcl/Forms.h"
#include "vcl/TopMostBand.h"

TEST(WindowCreation, FailureRaisesOutOfMemoryWithTheSystemsErrorCode) {
  TForm form(nullptr, TFormSettings{});
  form.SetOwnerWindow(reinterpret_cast<HWND>(0xDEAD));  // no such window
  try {
    form.Handle();
    ADD_FAILURE() << "the window was created";
  } catch (const EOutOfMemory& error) {
    EXPECT_EQ(error.Message, "Zu wenig Arbeitsspeicher");
    EXPECT_EQ(error.SystemError, static_cast<unsigned long>(ERROR_INVALID_WINDOW_HANDLE));
  }
  EXPECT_EQ(form.Window(), nullptr);
}

// Taking the always-on-top windows out needs a hidden floor window; without it nothing is taken
// out, and the next take-out starts afresh.
TEST(WindowCreation, AnAlwaysOnTopBandWithoutItsFloorWindowRaisesAndTakesNothingOut) {
  const HWND owner = CreateWindowExA(0, "BUTTON", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  const HWND owned =
      CreateWindowExA(WS_EX_TOPMOST, "BUTTON", "", WS_POPUP, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
  ASSERT_TRUE(owner && owned);
  TopMostBand band;
  {
    driver::RefusedWindowClass refused("Static");
    EXPECT_THROW(band.TakeOut(owner, nullptr, TopMostBand::AllWindows), EOutOfMemory);
    EXPECT_EQ(refused.Refusals(), 1);
    EXPECT_TRUE(IsTopMost(owned));
  }
  band.PutBack();
  band.TakeOut(owner, nullptr, TopMostBand::AllWindows);
  EXPECT_FALSE(IsTopMost(owned));
  band.PutBack();
  EXPECT_TRUE(IsTopMost(owned));
  DestroyWindow(owner);
}
