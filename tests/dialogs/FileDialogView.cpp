/*
 * Reads a file dialog from outside through window messages, looking its parts up by control number
 * or window class. Plain texts come straight from the controls. The folder and the listed names go
 * through RemoteMemory: a block is allocated in the dialog's process, its address is sent with the
 * message and the answer is copied back.
 */
#include "tests/dialogs/FileDialogView.h"

#include <commctrl.h>
#include <commdlg.h>

#include "tests/support/ProgramWindows.h"

namespace filedialog {

namespace {
// Memory in the dialog's process, for the messages whose answer Windows does not carry
// across processes: the message is sent with a pointer into it.
class RemoteMemory {
 public:
  // The block belongs to the process that owns the window, which may also be the caller's own.
  // Fresh pages are zeroed, so a message that writes nothing reads back as an empty text.
  RemoteMemory(HWND window, size_t size) : size_(size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
  }
  ~RemoteMemory() {
    // MEM_RELEASE demands a size of 0 and frees the whole block.
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
  }
  RemoteMemory(const RemoteMemory&) = delete;
  RemoteMemory& operator=(const RemoteMemory&) = delete;

  char* Address() const { return static_cast<char*>(address_); }
  void Write(size_t offset, const void* data, size_t size) {
    WriteProcessMemory(process_, Address() + offset, data, size, nullptr);
  }
  std::string ReadText(size_t offset) const {
    // Copies everything from the offset to the end of the block, then cuts at the first NUL.
    std::string text(size_ - offset, '\0');
    ReadProcessMemory(process_, Address() + offset, text.data(), text.size(), nullptr);
    return text.substr(0, text.find('\0'));
  }

 private:
  size_t size_;
  HANDLE process_;
  void* address_;
};

// Null as long as the dialog has not created its folder view or the list in it.
HWND FileList(HWND dialog) {
  const HWND view = driver::FindChild(dialog, "SHELLDLL_DefView");
  return view ? driver::FindChild(view, "SysListView32") : nullptr;
}
}  // namespace

HWND Find(DWORD processId) {
  for (HWND window : driver::TopLevelWindows(processId, "#32770")) {
    // "#32770" is the class of all standard dialogs, message boxes included; the file-type box
    // tells a file dialog apart.
    if (IsWindowVisible(window) && GetDlgItem(window, FileTypeBox)) return window;
  }
  return nullptr;
}

std::string NameField(HWND dialog) {
  const HWND box = GetDlgItem(dialog, FileNameBox);
  const HWND edit = driver::FindChild(box, "Edit");
  // The control may be a combo box with an edit field inside, or hold the text itself.
  return driver::Text(edit ? edit : box);
}

std::vector<std::string> FileTypes(HWND dialog) {
  const HWND box = GetDlgItem(dialog, FileTypeBox);
  std::vector<std::string> entries;
  const auto count = SendMessageA(box, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // The wide form: Wine carries it across processes, the ANSI one it does not convert.
    std::wstring entry(SendMessageW(box, CB_GETLBTEXTLEN, i, 0) + 1, L'\0');
    // The extra character in the buffer is for the NUL that the control writes behind the text.
    SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
    char ansi[MAX_PATH] = {};
    WideCharToMultiByte(CP_ACP, 0, entry.c_str(), -1, ansi, sizeof ansi, nullptr, nullptr);
    entries.push_back(ansi);
  }
  return entries;
}

std::vector<std::string> ListedNames(HWND dialog) {
  const HWND list = FileList(dialog);
  std::vector<std::string> names;
  // No list yet looks the same as an empty one, so a caller can poll until names appear.
  if (!list) return names;
  // The block holds the LVITEMA first and the text buffer right behind it.
  constexpr size_t TextOffset = sizeof(LVITEMA);
  RemoteMemory memory(list, TextOffset + MAX_PATH);
  const auto count = SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    LVITEMA item{};
    // The list follows this pointer in its own process, so it has to be the remote address, not
    // one of a local buffer.
    item.pszText = memory.Address() + TextOffset;
    item.cchTextMax = MAX_PATH;
    memory.Write(0, &item, sizeof item);
    // The zeroed item leaves the subitem at 0, which selects the first column, the name.
    SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(memory.Address()));
    names.push_back(memory.ReadText(TextOffset));
  }
  return names;
}

std::string Folder(HWND dialog) {
  RemoteMemory memory(dialog, MAX_PATH);
  SendMessageA(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(memory.Address()));
  return memory.ReadText(0);
}

}  // namespace filedialog
