/*
 * Builds the application object and both forms before a test and takes them down after it, all
 * through the globals Application, Form1 and Form2. PumpUntil lets a test wait while its own
 * thread goes on handling messages. A message box blocks that thread, so AnswerMessageBox leaves
 * the watching and answering to a second one.
 */
#include "ProgramWindows.h"

#include <atomic>
#include <chrono>

#include "tests/support/WatcherThread.h"

void ProgramWindows::SetUp() {
  new TApplication;
  Application->CreateForm<TForm1>(Form1);
  Application->CreateForm<TForm2>(Form2);
}

void ProgramWindows::TearDown() {
  // The form pointers are cleared as well, because AnswerMessageBox takes null to mean that there
  // is no form.
  delete Application;
  Form1 = nullptr;
  Form2 = nullptr;
  MSG message;  // a quit request from a test must not reach the next one
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

void ProgramWindows::ShowCoverWindow() {
  // Shown without activation, which is left for the cover window to take.
  ShowWindow(Application->Handle(), SW_SHOWNOACTIVATE);
  Form1->ShowFirst(SW_SHOWNORMAL);
  EXPECT_TRUE(PumpUntil([] { return GetActiveWindow() == Form1->Handle(); }));
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The condition is tested first, so no message is handled if it already holds. The caller must be
// on the thread that owns the windows, since a thread can handle just its own messages.
bool PumpUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Application->ProcessMessages();
    Sleep(10);
  }
  return true;
}

namespace {
// Message boxes have the dialog class #32770, as other programs' dialogs do, hence the check of
// the process. Returning FALSE ends the search at the first match.
HWND FindMessageBox() {
  struct Search {
    DWORD process;
    HWND found;
  } search{GetCurrentProcessId(), nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        char name[16] = {};
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        GetClassNameA(window, name, sizeof name);
        if (process == s->process && std::string(name) == "#32770" && IsWindowVisible(window)) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TextOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}
}  // namespace

SeenBox AnswerMessageBox(const std::function<void()>& action) {
  SeenBox seen;
  std::atomic<bool> done{false};
  // The form handles are fetched before the thread starts, so the watcher works on plain window
  // handles and does not touch the forms.
  const HWND cover = Form1 ? Form1->Handle() : nullptr;
  const HWND notes = Form2 ? Form2->Handle() : nullptr;
  const HWND application = Application->Handle();
  WatcherThread watcher([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      if (const HWND box = FindMessageBox()) {
        seen.appeared = true;
        seen.caption = TextOf(box);
        seen.text = TextOf(GetDlgItem(box, 0xFFFF));
        seen.owner = GetWindow(box, GW_OWNER);
        seen.style = static_cast<UINT>(GetWindowLongA(box, GWL_STYLE));
        if (cover) seen.coverEnabled = IsWindowEnabled(cover), seen.coverTopMost = IsTopMost(cover);
        if (notes) seen.notesEnabled = IsWindowEnabled(notes), seen.notesTopMost = IsTopMost(notes);
        seen.applicationEnabled = IsWindowEnabled(application);
        // Comes after all the recording, since OK closes the box. It is posted so that the watcher
        // need not wait for the box to handle it.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(20);
    }
  });
  action();
  // Ends the watcher when the action showed no box; joining it before the return means that
  // nothing still writes to seen.
  done = true;
  watcher.join();
  return seen;
}
