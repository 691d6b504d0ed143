// The taskbar button's menu: the application window's system menu.
#include <vector>

#include "tests/fixtures/InProcessProgram.h"

using TaskbarMenu = InProcessProgram;

TEST_F(TaskbarMenu, OffersRestoreMinimiseAndCloseOnly) {
  const HMENU menu = GetSystemMenu(Application->Handle(), FALSE);
  std::vector<UINT> commands;
  for (int item = 0; item < GetMenuItemCount(menu); ++item) {
    if (const UINT id = GetMenuItemID(menu, item); id != 0) commands.push_back(id);  // 0: a separator
  }
  EXPECT_EQ(commands, (std::vector<UINT>{SC_RESTORE, SC_MINIMIZE, SC_CLOSE}));
}
