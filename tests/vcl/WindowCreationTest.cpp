// A window that the system cannot create raises the platform's error with the system's reason.
#include <gtest/gtest.h>

#include "vcl/Forms.h"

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
