// The title comes from the name the program file has.
#include <gtest/gtest.h>

#include "tests/support/Driver.h"

using namespace driver;

namespace {
// A copy of the program under another name in a fresh temporary folder, removed afterwards.
class ProgramCopy {
 public:
  explicit ProgramCopy(const std::string& name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    folder_ = std::string(temp) + "zorvandel-e2e-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(folder_.c_str(), nullptr);
    path_ = folder_ + name;
    CopyFileA(ZorvandelExe().c_str(), path_.c_str(), FALSE);
  }
  ~ProgramCopy() {
    WaitUntil([&] { return DeleteFileA(path_.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND; });
    RemoveDirectoryA(folder_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

struct NamedCopy {
  const char* fileName;
  const char* title;
};

// Names the case by its file name, with the bytes beyond ASCII as hex.
void PrintTo(const NamedCopy& copy, std::ostream* out) {
  for (const unsigned char c : std::string(copy.fileName)) {
    if (c < 0x80) {
      *out << c;
    } else {
      *out << "\\x" << std::hex << int{c} << std::dec;
    }
  }
}

class Title : public ::testing::TestWithParam<NamedCopy> {};
}  // namespace

TEST_P(Title, IsTheFileNameUpToItsFirstDot) {
  const ProgramCopy copy(GetParam().fileName);
  RunningProgram program(copy.Path());
  HWND application = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(CoverWindow(program.Id())); }));
  application = ApplicationWindow(program.Id());
  EXPECT_EQ(Caption(application), GetParam().title);
  PostMessageA(application, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Copies, Title,
                         ::testing::Values(NamedCopy{"NOTIZ.BLATT.EXE", "Notiz"},
                                           NamedCopy{"Gr\xF6\xDF" "e.exe", "Gr\xF6\xDF" "e"}),
                         [](const auto& info) { return std::to_string(info.index); });
