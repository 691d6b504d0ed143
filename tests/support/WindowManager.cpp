/*
 * Runs X tools through sh and compares the window ids they report with the one Wine keeps as a
 * window property. OtherProgram names xev's window and its two files after one unique tag: the
 * constructor waits for the window and reads its id, Activate uses that id, and the destructor
 * ends xev through the process id file.
 */
#include "tests/support/WindowManager.h"

#include <fstream>
#include <stdexcept>

#include "tests/support/Input.h"
#include "tests/support/LinuxCommand.h"
#include "tests/support/Paths.h"
#include "tests/support/Wait.h"

namespace driver {

namespace {
// The root window's _NET_ACTIVE_WINDOW as a number, for sh's arithmetic. Its first value: xfwm4
// gives a second one, 0.
const std::string ActiveXWindow = "$(( $(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -1) ))";

bool WindowManagerRuns() { return RunShellCommand("xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"); }
}  // namespace

unsigned long XWindowOf(HWND window) {
  // The property is looked up on the top-level window, so a child window works too; a missing
  // property gives 0.
  return static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(GetPropA(GetAncestor(window, GA_ROOT), "__wine_x11_whole_window")));
}

bool WindowManagerActivates(HWND window) {
  if (!WindowManagerRuns()) return GetForegroundWindow() == GetAncestor(window, GA_ROOT);
  const unsigned long xWindow = XWindowOf(window);
  return xWindow && RunShellCommand("[ " + ActiveXWindow + " -eq " + std::to_string(xWindow) + " ]") &&
         KeysReach(window);
}

OtherProgram::OtherProgram(const std::string& place)
    : tag_(LinuxTempName("other")) {
  const std::string pidFile = tag_ + ".pid";
  // The single & leaves xev in the background, and $! is then its process id.
  if (!StartShellCommand("xev -geometry " + place + " -name " + tag_ + " >/dev/null & echo $! > " + pidFile)) {
    throw std::runtime_error("cannot start xev");
  }
  const std::string idFile = tag_ + ".id";
  // Listed by the window manager once it manages the window.
  if (!WaitUntil([&] {
        // The pipeline ends with head's status, which is 0 even when nothing was found, so [ -s ]
        // checks that an id was written.
        return RunShellCommand("xdotool search --onlyvisible --name '^" + tag_ + "$' | head -1 > " + idFile +
                               " && [ -s " + idFile + " ]");
      })) {
    throw std::runtime_error("xev's window did not appear");
  }
  std::ifstream(WindowsPath(idFile)) >> window_;
  DeleteFileA(WindowsPath(idFile).c_str());
}

OtherProgram::~OtherProgram() {
  const std::string pidFile = tag_ + ".pid";
  RunShellCommand("kill $(cat " + pidFile + ") && rm -f " + pidFile);
}

bool OtherProgram::Activate() {
  const std::string id = std::to_string(window_);
  RunShellCommand("xdotool windowactivate " + id);
  // Activation is a request to the window manager, so its effect is polled for.
  return WaitUntil([&] { return RunShellCommand("[ " + ActiveXWindow + " -eq " + id + " ]"); });
}

}  // namespace driver
