// Keyboard input into the memo of the cover window.
#include "tests/fixtures/ZorvandelFixture.h"

using namespace driver;

using MemoInput = ZorvandelTest;

TEST_F(MemoInput, TypedUmlautsArriveAsAnsiBytes) {
  Type("Gr\xF6\xDF" "e \xF6" "ffnen \xC4\xDC");
  EXPECT_EQ(MemoTextWhenItIs("Gr\xF6\xDF" "e \xF6" "ffnen \xC4\xDC"), "Gr\xF6\xDF" "e \xF6" "ffnen \xC4\xDC");
}

TEST_F(MemoInput, TabAndShiftTabChangeNothingCtrlIInsertsATabAndEnterBreaksTheLine) {
  Type("ab");
  PressKeys({VK_TAB});
  Type("c");  // the text before it shows what the Tab did
  EXPECT_EQ(MemoTextWhenItIs("abc"), "abc");
  EXPECT_EQ(FocusOfThreadOf(cover), memo);
  PressKeys({VK_SHIFT, VK_TAB});
  Type("d");
  EXPECT_EQ(MemoTextWhenItIs("abcd"), "abcd");
  EXPECT_EQ(FocusOfThreadOf(cover), memo);

  PressKeys({VK_CONTROL, 'I'});  // the edit control's own tab key
  Type("e");
  EXPECT_EQ(MemoTextWhenItIs("abcd\te"), "abcd\te");

  PressKeys({VK_RETURN});
  Type("f");
  EXPECT_EQ(MemoTextWhenItIs("abcd\te\r\nf"), "abcd\te\r\nf");
}
