// Folders arranged to mislead a save, each made for real: entries that take the names of the
// save's own files (a symbolic link, another user's file, a folder), a link to a name outside the
// code page beside its best-fit look-alike, a file with a group, an access list and an extended
// attribute of its own. The save writes the file it was given and nothing else, leaves every entry
// as it was, the file's inode, mode, owner, group, access list and attributes included, and still
// keeps a copy of the old text while it writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string_view>

#include "CaseName.h"
#include "ScopedTransfer.h"
#include "TestMemo.h"
#include "UnixShell.h"
#include "rtl/HexText.h"
#include "storage/SafeSave.h"
#include "tests/fixtures/TestFolder.h"

namespace {

// The tokens a save draws here: 0000ABCD, 0000ABCE, 0000ABCF, ... The hostile entries take the
// working name of the first and the finished name of the second.
constexpr unsigned FirstToken = 0xABCD;

// "ā", outside code page 1252, as the shell spells it in UTF-8.
#define A_MACRON "$(printf '\\304\\201')"

struct Hostile {
  const char* label;
  const char* setUp;    // run in the folder, where notes.txt holds the old text
  const char* written;  // the file that gets the text, as `find` names it (no spaces, no quotes)
};

const Hostile HostileCases[] = {
    {"link named like the save's files",
     "echo victim > victim.txt && ln -s victim.txt notes.txt.0000ABCD.zvtmp && ln -s victim.txt notes.txt.0000ABCE.bak",
     "./notes.txt"},
    {"another user's file of such a name",
     "echo theirs > notes.txt.0000ABCD.zvtmp && echo theirs > notes.txt.0000ABCE.bak && "
     "chown nobody notes.txt.0000ABC* && chmod 666 notes.txt.0000ABC*",
     "./notes.txt"},
    {"folder of such a name", "mkdir notes.txt.0000ABCD.zvtmp notes.txt.0000ABCE.bak", "./notes.txt"},
    {"name outside the code page behind a link",
     "mkdir data d" A_MACRON "ta && echo look-alike > data/notes.txt && mv notes.txt d" A_MACRON "ta/ && "
     "ln -s d" A_MACRON "ta/notes.txt notes.txt",
     "./d" A_MACRON "ta/notes.txt"},
    {"group-writable file with an access list and an attribute",
     "chgrp nogroup notes.txt && chmod 664 notes.txt && setfacl -m u:nobody:rw notes.txt && "
     "setfattr -n user.origin -v kept notes.txt",
     "./notes.txt"},
};

// Everything about the folder's entries but the bytes of the file the save writes.
AnsiString Snapshot(const TestFolder& folder, const char* written) {
  return RunUnixShell("cd " + UnixPath(folder / "") + " && find . -mindepth 1 -printf '%p %y %m %u %g %i %l\\n' | sort" +
                      " && find . -type f ! -path " + written + " -exec md5sum {} + | sort" +
                      " && getfacl -p notes.txt && getfattr -d notes.txt");
}

// The save's draws of tokens until the end of the scope: 0000ABCD and on.
class ScopedTokens {
 public:
  ScopedTokens() {
    draws = 0;
    DrawSaveToken = [] { return HexText(FirstToken + draws++, 8); };
  }
  ScopedTokens(const ScopedTokens&) = delete;
  ScopedTokens& operator=(const ScopedTokens&) = delete;
  ~ScopedTokens() { DrawSaveToken = &RandomSaveToken; }

  // The token drawn last, which the copy's finished name has.
  static AnsiString Last() { return HexText(FirstToken + draws - 1, 8); }

  static inline unsigned draws = 0;
};

// Whether a copy of this save's own lay beside the file while the file was written.
bool copyWhileWriting = false;

BOOL WINAPI WriteSeeingCopies(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
  wchar_t name[1024];
  const DWORD length = GetFinalPathNameByHandleW(file, name, 1000, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length > 0 && length < 1000 && std::wstring_view(name, length).ends_with(L"\\notes.txt")) {
    const AnsiString suffix = "." + ScopedTokens::Last() + ".bak";
    std::copy(suffix.begin(), suffix.end(), name + length);
    name[length + suffix.size()] = L'\0';
    copyWhileWriting = GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES;
  }
  return WriteFile(file, buffer, count, written, overlapped);
}

class HostileFolder : public testing::TestWithParam<Hostile> {};

TEST_P(HostileFolder, SaveWritesTheFileAndTouchesNothingElse) {
  const Hostile& hostile = GetParam();
  TestFolder folder;
  WriteBytes(folder / "notes.txt", "old text\r\n");
  const AnsiString unixFolder = UnixPath(folder / "");
  // Wine cannot delete a symbolic link whose target is gone, nor another user's file everywhere.
  const ScopedUnixChange setUp("cd " + unixFolder + " && " + hostile.setUp,
                               "find " + unixFolder + " -mindepth 1 -delete");
  if (!setUp.Made()) GTEST_SKIP() << "cannot set up (root, acl and attr needed): " << hostile.setUp;
  const AnsiString before = Snapshot(folder, hostile.written);
  TestMemo memo;
  memo.Put("new text\r\n");
  copyWhileWriting = false;
  {
    const ScopedTokens tokens;
    const ScopedTransfer transfer({.Write = &WriteSeeingCopies});
    memo.lines.SaveToFile(folder / "notes.txt");
  }
  EXPECT_EQ(ReadBytes(folder / "notes.txt"), "new text\r\n");
  EXPECT_EQ(Snapshot(folder, hostile.written), before);
  EXPECT_TRUE(copyWhileWriting) << "no copy of the old text while the file was written";
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileFolder, testing::ValuesIn(HostileCases), CaseName());

}  // namespace
