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
