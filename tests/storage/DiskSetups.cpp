/*
 * Nests real folders until a file name has an exact length, and uses up a disk with ever smaller
 * writes.
 */
#include "DiskSetups.h"

#include "storage/FileHandle.h"

AnsiString NameOfLength(const TestFolder& folder, std::size_t length) {
  AnsiString name = folder / "";
  while (name.size() + 1 + 100 + 6 <= length) {
    name += AnsiString(100, 'd') + "\\";
    CreateDirectoryA(name.c_str(), nullptr);
  }
  // At most 100 after the loop: a 40-character folder and length 260 give 242 after two rounds,
  // then 12 + 1 + 5.
  const std::size_t lastFolder = length - name.size() - 1 - 5;
  name += AnsiString(lastFolder, 'e') + "\\";
  CreateDirectoryA(name.c_str(), nullptr);
  return name + "n.txt";
}

void FillDisk(const TestFolder& folder, std::uint64_t bytesLeft) {
  const FileHandle file(CreateFileA((folder / "filler").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  const AnsiString block(4096, 'f');
  const auto freeBytes = [&] {
    ULARGE_INTEGER available{};
    GetDiskFreeSpaceExA((folder / "").c_str(), &available, nullptr, nullptr);
    return available.QuadPart;
  };
  for (const DWORD size : {4096, 256, 16, 1}) {
    // Reset for each size, so that a refused or partial larger write still lets smaller ones fill
    // the rest.
    DWORD written = size;
    while (freeBytes() > bytesLeft && written == size && WriteFile(file.Get(), block.data(), size, &written, nullptr)) {
    }
  }
}
