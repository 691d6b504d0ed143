// The ways a user ends the program; each ends it normally.
#include "tests/fixtures/ZorvandelFixture.h"

using namespace driver;

namespace {
struct EndingWay {
  const char* label;
  void (*end)(HWND memo, HWND application);
};

const EndingWay EndingWays[] = {
    {"double_click_on_memo", [](HWND memo, HWND) { DoubleClick(Centre(memo)); }},
    {"Alt_F4_on_cover_window", [](HWND, HWND) { PressKeys({VK_MENU, VK_F4}); }},
    {"taskbar_close", [](HWND, HWND application) { PostMessageA(application, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

void PrintTo(const EndingWay& way, std::ostream* out) { *out << way.label; }

class Ending : public ZorvandelTest, public ::testing::WithParamInterface<EndingWay> {};
}  // namespace

TEST_P(Ending, ExitsWithCodeZero) {
  GetParam().end(memo, ApplicationWindow(program->Id()));
  EXPECT_EQ(program->WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, Ending, ::testing::ValuesIn(EndingWays),
                         [](const auto& info) { return std::string(info.param.label); });

namespace {
// Each round of the case starts a program of its own.
class FreshStarts : public ZorvandelTest {
 protected:
  void SetUp() override {}
};
}  // namespace

// A window manager that frames the cover window as it first appears must leave Wine knowing the
// place where the screen shows it, or the clicks land beside the memo. A wrong place comes from a
// race with the window manager, which one start seldom loses: so start after start.
TEST_F(FreshStarts, DoubleClickOnTheMemoEndsEachOne) {
  constexpr int Starts = 12;
  for (int start = 1; start <= Starts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start) + " of " + std::to_string(Starts));
    Launch(ZorvandelExe());  // fails unless the screen shows the memo where Wine has it
    if (HasFatalFailure()) return;
    DoubleClick(Centre(memo));
    ASSERT_EQ(program->WaitForExit(), 0u);
  }
}
