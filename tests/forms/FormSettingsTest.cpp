/*
 * Checks the settings the two forms start with, on real windows made in the test process. Styles,
 * sizes, captions and fonts are read back through Win32 calls, which show what the system holds
 * for a window; the hint, its times and the tab order come from component properties. Both suite
 * names stand for one fixture. The paint test shows the cover window itself, because it needs
 * pixels to read.
 */
#include <gtest/gtest.h>

#include "tests/fixtures/InProcessProgram.h"

namespace {
using CoverWindowSettings = InProcessProgram;
using NotesDialogSettings = InProcessProgram;

LONG Style(HWND window) { return GetWindowLongA(window, GWL_STYLE); }
LONG ExStyle(HWND window) { return GetWindowLongA(window, GWL_EXSTYLE); }

SIZE OuterSize(HWND window) {
  const RECT r = WindowRect(window);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

TEST_F(CoverWindowSettings, IsAHiddenTopMostToolWindowOwnedByTheApplicationWindow) {
  const HWND cover = CoverWindow();
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_FALSE(IsWindowVisible(cover));
  EXPECT_TRUE(IsTopMost(cover));
  EXPECT_EQ(GetWindow(cover, GW_OWNER), Application->Handle());
  // WS_CAPTION is made of two bits, so the masked style is compared with the whole mask; a plain
  // truth test would pass with a single bit of the set.
  EXPECT_EQ(Style(cover) & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), WS_CAPTION | WS_THICKFRAME | WS_SYSMENU);
  EXPECT_EQ(Style(cover) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CHILD), 0);
  EXPECT_TRUE(ExStyle(cover) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(OuterSize(cover).cx, 734);
  EXPECT_EQ(OuterSize(cover).cy, 375);
  EXPECT_EQ(Caption(cover), "");
}

TEST_F(CoverWindowSettings, MemoFillsTheClientAreaInLargeFontWithoutBorderOrScrollBars) {
  const HWND memo = MemoWindow();
  RECT client, memoRect;
  GetClientRect(CoverWindow(), &client);
  GetWindowRect(memo, &memoRect);
  // Turns the memo's two corners from screen coordinates into the cover window's client
  // coordinates, whose origin is 0,0.
  MapWindowPoints(nullptr, CoverWindow(), reinterpret_cast<POINT*>(&memoRect), 2);
  EXPECT_EQ(memoRect.left, 0);
  EXPECT_EQ(memoRect.top, 0);
  EXPECT_EQ(memoRect.right, client.right);
  EXPECT_EQ(memoRect.bottom, client.bottom);

  const LONG style = Style(memo);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & ES_AUTOVSCROLL);
  // A multiline edit without ES_AUTOHSCROLL and WS_HSCROLL wraps its lines at the window's width.
  // One bit of this mask is enough to fail.
  EXPECT_FALSE(style & (ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL | WS_BORDER));
  EXPECT_FALSE(ExStyle(memo) & WS_EX_CLIENTEDGE);
  EXPECT_EQ(GetWindowTextLengthA(memo), 0);

  const LOGFONTA font = FontOf(memo);
  // A negative height asks for the character height without internal leading: 24 pixels here.
  EXPECT_EQ(font.lfHeight, -24);
  EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
}

TEST_F(CoverWindowSettings, FollowsEveryResizeWithTheMemo) {
  SetWindowPos(CoverWindow(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client, memo;
  GetClientRect(CoverWindow(), &client);
  GetClientRect(MemoWindow(), &memo);
  EXPECT_EQ(memo.right, client.right);
  EXPECT_EQ(memo.bottom, client.bottom);
}

TEST_F(CoverWindowSettings, PaintsFormAndMemoLightBlueWithTheWindowTextColour) {
  SetWindowTextA(MemoWindow(), "WWWWWWWW");
  ShowCoverWindow();
  UpdateWindow(CoverWindow());
  HDC dc = GetDC(MemoWindow());
  // The text is one line of 24-pixel characters at the top, so a pixel 200 down shows the
  // background.
  const COLORREF background = GetPixel(dc, 400, 200);
  ReleaseDC(MemoWindow(), dc);
  EXPECT_EQ(background, RGB(179, 204, 230));

  HDC memoDc = GetDC(MemoWindow());
  // Plays the memo's part: an edit control sends this message before it draws, and its parent sets
  // the colours in the DC and returns a brush. The colours are therefore read from the same DC,
  // before its release.
  const LRESULT brush = SendMessageA(CoverWindow(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(memoDc),
                                     reinterpret_cast<LPARAM>(MemoWindow()));
  EXPECT_NE(brush, 0);
  EXPECT_EQ(GetTextColor(memoDc), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(GetBkColor(memoDc), RGB(179, 204, 230));
  ReleaseDC(MemoWindow(), memoDc);
}

TEST_F(CoverWindowSettings, CarriesTheSixLineUsageHintShownForSevenSeconds) {
  // The literal is split after \xDF because a hex escape takes in all hex digits that follow, and
  // the e would count as one. The empty second line is one of the six.
  EXPECT_EQ(Form1->Memo1->Hint,
            "MARLUVEX ZORVANDEL\r\n\r\nVerschiebbar, egal wo du greifst\r\nGr\xF6\xDF" "e ver\xE4nderbar\r\n"
            "Beschreibbar\r\nRechtsklick zum Speichern und Laden der Notizen");
  EXPECT_TRUE(Form1->Memo1->ShowHint);
  EXPECT_EQ(Application->HintHidePause, 7000);
  EXPECT_EQ(Application->HintPause, 500);
}

TEST_F(CoverWindowSettings, ShowsTheHandCursorOverTheMemo) {
  // Clears the cursor, so that the hand found below must come from this message.
  SetCursor(nullptr);
  EXPECT_TRUE(SendMessageA(MemoWindow(), WM_SETCURSOR, reinterpret_cast<WPARAM>(MemoWindow()),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
}

TEST_F(NotesDialogSettings, IsAHiddenTopMostSizeableWindowWithTwoButtons) {
  const HWND notes = NotesDialog();
  EXPECT_FALSE(IsWindowVisible(notes));
  EXPECT_TRUE(IsTopMost(notes));
  EXPECT_EQ(GetWindow(notes, GW_OWNER), Application->Handle());
  EXPECT_EQ(Caption(notes), "Notizen");
  EXPECT_EQ(Style(notes) & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), WS_CAPTION | WS_THICKFRAME | WS_SYSMENU);
  EXPECT_EQ(Style(notes) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  EXPECT_FALSE(ExStyle(notes) & WS_EX_TOOLWINDOW);
  // Layered for the frame that Wine draws itself, and fully opaque: a layered window without its
  // opacity stays invisible on Windows.
  BYTE alpha = 0;
  DWORD layering = 0;
  EXPECT_TRUE(ExStyle(notes) & WS_EX_LAYERED);
  // Fails for a layered window whose attributes were not set through SetLayeredWindowAttributes,
  // so its success matters as well as the values.
  EXPECT_TRUE(GetLayeredWindowAttributes(notes, nullptr, &alpha, &layering));
  EXPECT_EQ(layering, static_cast<DWORD>(LWA_ALPHA));
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(OuterSize(notes).cx, 196);
  EXPECT_EQ(OuterSize(notes).cy, 89);

  // Bounds are in the dialog's client coordinates: both buttons are 75 by 25 (83 - 8 and 171 - 96
  // across, 41 - 16 down), 13 pixels apart.
  const struct {
    TBitBtn* button;
    const char* caption;
    RECT bounds;
    int tabOrder;
  } buttons[] = {{Form2->BitBtn1, "speichern", {8, 16, 83, 41}, 0}, {Form2->BitBtn2, "\xF6" "ffnen", {96, 16, 171, 41}, 1}};
  for (const auto& b : buttons) {
    const HWND button = b.button->Handle();
    RECT r = WindowRect(button);
    MapWindowPoints(nullptr, notes, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(Caption(button), b.caption);
    EXPECT_EQ(r.left, b.bounds.left);
    EXPECT_EQ(r.top, b.bounds.top);
    EXPECT_EQ(r.right, b.bounds.right);
    EXPECT_EQ(r.bottom, b.bounds.bottom);
    EXPECT_EQ(b.button->TabOrder, b.tabOrder);
    EXPECT_TRUE(Style(button) & WS_TABSTOP);
    const LOGFONTA font = FontOf(button);
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
  }
}
