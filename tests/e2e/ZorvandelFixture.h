// Each test starts its own Zorvandel.exe and waits until the cover window is shown and active.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/Driver.h"

class ZorvandelTest : public ::testing::Test {
 protected:
  void SetUp() override { Launch(driver::ZorvandelExe()); }

  // Starts `exe` normally; fails the test unless its cover window and memo appear, active.
  void Launch(const std::string& exe);
  // A point on the memo, `dx`/`dy` pixels from its centre.
  POINT OnMemo(int dx = 0, int dy = 0) const;
  // The program's hint window once it is shown, or nullptr after the timeout.
  HWND HintWhenShown() const;
  // The memo's text once it equals `expected`, or its last text after the timeout.
  std::string MemoTextWhenItIs(const std::string& expected) const;

  std::unique_ptr<driver::RunningProgram> program;
  HWND cover = nullptr;
  HWND memo = nullptr;
};

// Checks the window's outer size and that it lies centred on the 1280x1024 desktop.
void ExpectCentredOnDesktop(HWND window, int width, int height);
