#include "storage/SafeSave.h"

#include "storage/DiskSpace.h"
#include "storage/FileNames.h"
#include "storage/FileSecurity.h"
#include "storage/InPlaceRewrite.h"
#include "storage/NewContentFile.h"
#include "storage/OwnFiles.h"
#include "storage/StreamErrors.h"

namespace {

// Attributes for which CreateFileA with CREATE_ALWAYS refuses a file (checked here because Wine
// lets hidden and system files be replaced, and a program run as root ignores read-only).
constexpr DWORD RefusedAttributes =
    FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

[[noreturn]] void Refuse(const AnsiString& fileName) {
  throw EFCreateError(Format(Messages::FileCreateError, fileName));
}

void SaveAsNew(const AnsiString& fileName, const AnsiString& content) {
  const AnsiString folder = FolderOf(fileName);
  RemoveStaleNewContentFiles(folder);
  NewContentFile file(folder);
  if (file.IsOpen()) {
    file.Write(content);
    if (!file.MoveTo(fileName, FILE_ATTRIBUTE_NORMAL, false)) Refuse(fileName);
    return;
  }
  // Nothing beside it: the file itself is written, which holds no old content to lose.
  try {
    TFileStream stream(fileName, fmCreate);
    if (!content.empty()) stream.WriteBuffer(content.data(), static_cast<DWORD>(content.size()));
    stream.Flush();
  } catch (const EWriteError&) {
    DeleteFileA(fileName.c_str());
    throw;
  }
}

void SaveOverExisting(const AnsiString& fileName, FileHandle target, const AnsiString& content) {
  BY_HANDLE_FILE_INFORMATION info{};
  const bool oneName = GetFileInformationByHandle(target.Get(), &info) && info.nNumberOfLinks == 1;
  const AnsiString finalName = FinalNameOf(target.Get());
  const AnsiString folder = FolderOf(finalName.empty() ? fileName : finalName);
  RemoveStaleNewContentFiles(folder);
  if (oneName && !finalName.empty() && HasRoomFor(folder, content.size())) {
    NewContentFile file(folder);
    const AnsiString security = SecurityOf(target.Get());
    if (file.IsOpen() && !security.empty() && SecurityOf(file.Handle()) == security) {
      file.Write(content);
      // Wine refuses to move over a file that is still open, whatever its sharing, so let go first.
      target.Close();
      if (!file.MoveTo(finalName, info.dwFileAttributes, true)) Refuse(fileName);
      return;
    }
  }
  RewriteInPlace(std::move(target), content, folder);
}

}  // namespace

void SaveFileSafely(const AnsiString& fileName, const AnsiString& content) {
  const DWORD attributes = GetFileAttributesA(fileName.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & RefusedAttributes)) Refuse(fileName);
  // Opening without sharing fails just where creating the file would: for a missing folder, an
  // invalid name, or a file another program has open in any way.
  FileHandle target(CreateFileA(fileName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (target.IsOpen()) return SaveOverExisting(fileName, std::move(target), content);
  if (GetLastError() != ERROR_FILE_NOT_FOUND) Refuse(fileName);
  SaveAsNew(fileName, content);
}
