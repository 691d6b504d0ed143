// An error while the application object is made, before the main routine runs: the start-up
// error box, the error on the debugger's output, and exit code 1.
#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"
#include "tests/support/DebugOutput.h"
#include "tests/support/RefusedWindowClass.h"
#include "vcl/Program.h"

namespace {
bool mainRoutineRan = false;
}  // namespace

TEST(ProgramStart, AnApplicationWindowThatCannotBeMadeEndsInTheStartupErrorBoxAndExitCodeOne) {
  driver::RefusedWindowClass refused("TApplication");
  driver::DebugOutputCapture debugOutput;
  int exitCode = -1;
  const SeenBox seen = AnswerMessageBox([&] { exitCode = RunProgram([] { mainRoutineRan = true; }); });

  EXPECT_EQ(refused.Refusals(), 1);
  ASSERT_TRUE(seen.appeared);
  EXPECT_EQ(seen.caption, "Anwendungsfehler");
  EXPECT_EQ(seen.owner, nullptr);
  EXPECT_TRUE(seen.text.starts_with("Exception EOutOfMemory in Modul ")) << seen.text;
  EXPECT_TRUE(seen.text.ends_with(".\nZu wenig Arbeitsspeicher.")) << seen.text;
  const std::vector<std::string> texts = debugOutput.Texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(texts[0].starts_with("EOutOfMemory: Zu wenig Arbeitsspeicher [Systemfehler ")) << texts[0];

  EXPECT_EQ(exitCode, 1);
  EXPECT_FALSE(mainRoutineRan);
  EXPECT_EQ(Application, nullptr);
}
