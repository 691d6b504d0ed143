// Zorvandel.exe read as a file: the manifest, the version information and the icon it carries,
// and the header fields that make two builds of the same sources identical.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Paths.h"

namespace {

// Each test maps the program anew in SetUp and unmaps it in TearDown. Resource() hands out copies,
// so its strings do not depend on the mapping.
class Executable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Maps the file for its resources alone: no entry point runs and no imported library is
    // loaded.
    module_ = LoadLibraryExA(driver::ZorvandelExe().c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << GetLastError();
  }
  // Runs even when the assertion in SetUp has failed; the handle is null then and FreeLibrary just
  // reports failure.
  void TearDown() override { FreeLibrary(module_); }

  // The bytes of a resource; empty when there is none.
  std::string Resource(LPCSTR type, LPCSTR name) const {
    // FindResourceA wants the name before the type, the reverse of this method's own order.
    const HRSRC found = FindResourceA(module_, name, type);
    if (!found) return "";
    // LockResource locks nothing: it yields a pointer into the mapped module, so there is nothing
    // to release. The copy takes its length from SizeofResource because resources are binary and
    // may hold NULs.
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return std::string(data, SizeofResource(module_, found));
  }

  HMODULE module_ = nullptr;
};

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // The empty braces are the end-of-stream iterator. A file that cannot be opened yields an empty
  // string, not an error.
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(Executable, CarriesTheManifestFileUnchanged) {
  const std::string manifest = Resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
  ASSERT_FALSE(manifest.empty());
  // Both sides are raw bytes, so a difference in line ends or encoding alone fails the test too.
  EXPECT_EQ(manifest, FileBytes(driver::WindowsPath(MANIFEST_LINUX_PATH)));
}

TEST_F(Executable, ManifestAsksForTheCallersRightsThemedControlsAndPerMonitorDensityOnWindows7To11) {
  const std::string manifest = Resource(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
  for (const char* wanted : {
           R"(level="asInvoker")",
           R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
           ">PerMonitorV2, PerMonitor</dpiAwareness>",
           ">true/pm</dpiAware>",  // Windows 8.1 and Windows 10 before version 1607
           "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
           "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
           "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
           "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
       }) {
    // A plain text search, not an XML parse: attribute order, quotes and spacing in the manifest
    // have to match the fragments exactly.
    EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
  }
  // The notes file stays in the system's ANSI code page.
  EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
}

TEST_F(Executable, VersionInformationIsOneGermanBlockWithTheProjectVersion) {
  const std::string info = Resource(RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO));
  ASSERT_FALSE(info.empty());
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", &value, &length));
  // One translation is a pair of WORDs, language and code page. A second language block would make
  // this 8.
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(static_cast<WORD*>(value)[0], 0x0407);
  EXPECT_EQ(static_cast<WORD*>(value)[1], 1252);

  // Looks a string up in the block whose name joins the two values checked above in hexadecimal:
  // 0407, and 1252 = 04E4. A missing string becomes "-", so that the comparison reports it by
  // value instead of reading through a null pointer.
  const auto text = [&](const std::string& name) {
    void* found = nullptr;
    UINT size = 0;
    if (!VerQueryValueA(info.data(), ("\\StringFileInfo\\040704E4\\" + name).c_str(), &found, &size)) return std::string("-");
    return std::string(static_cast<const char*>(found));
  };
  EXPECT_EQ(text("CompanyName"), "Zorvandel");
  EXPECT_EQ(text("ProductName"), "Zorvandel");
  EXPECT_EQ(text("OriginalFilename"), "Zorvandel.exe");
  EXPECT_EQ(text("LegalCopyright"), "\xA9 2026 Zorvandel");
  // The literals are split because a hexadecimal escape takes in every hexadecimal digit that
  // follows: the "c" of "che" and the "b" of "ber" would otherwise become part of the character.
  EXPECT_EQ(text("FileDescription"), "Zorvandel: hellblaue Notizfl\xE4" "che \xFC" "ber allen Fenstern");
  EXPECT_EQ(text("FileVersion"), PROJECT_VERSION_TEXT);
  EXPECT_EQ(text("ProductVersion"), PROJECT_VERSION_TEXT);

  // The root block is the binary VS_FIXEDFILEINFO, which is stored apart from the strings and
  // could disagree with them.
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", &value, &length));
  const auto* fixed = static_cast<VS_FIXEDFILEINFO*>(value);
  // The macro expands to a comma-separated list, and the 0 fills the last part. MAKELONG takes the
  // low word first, hence the swapped indices: 1, 2, 3 would give 0x00010002 and 0x00030000.
  const WORD numbers[] = {PROJECT_VERSION_NUMBERS, 0};
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(numbers[1], numbers[0]));
  EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(numbers[3], numbers[2]));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
}

// The icon directory as stored in a resource (GRPICONDIR), with 2-byte packing.
#pragma pack(push, 2)
struct IconEntry {
  // A byte cannot hold 256, so a width of 0 stands for it.
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  // The number of the RT_ICON resource that holds this picture. With the packing an entry is 14
  // bytes; default alignment would pad it to 16 and shift every entry after the first.
  WORD id;
};
struct IconGroup {
  WORD reserved, type, count;
  // Declared with one element, but `count` entries follow one another in the resource. The first
  // starts at byte 6, right behind the header.
  IconEntry entries[1];
};
#pragma pack(pop)

// The alpha values of an icon's colour picture, row by row from the top.
std::vector<BYTE> AlphaOf(HICON icon, int size) {
  ICONINFO info{};
  // GetIconInfo creates both bitmaps for the caller, who has to delete them; destroying the icon
  // does not.
  if (!GetIconInfo(icon, &info)) return {};
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size;
  format.bmiHeader.biHeight = -size;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<RGBQUAD> pixels(size * size);
  const HDC dc = GetDC(nullptr);
  // An icon without a colour bitmap counts as no rows read.
  const int rows = info.hbmColor ? GetDIBits(dc, info.hbmColor, 0, size, pixels.data(), &format, DIB_RGB_COLORS) : 0;
  ReleaseDC(nullptr, dc);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  std::vector<BYTE> alpha;
  // Only a complete read gives values. Otherwise the result stays empty, which the caller notices
  // by its length.
  if (rows == size) {
    for (const RGBQUAD& pixel : pixels) alpha.push_back(pixel.rgbReserved);
  }
  return alpha;
}

// Each size a 32-bit picture of a shape on a transparent margin, its edges smoothed in the alpha
// channel, each compressed as PNG.
TEST_F(Executable, IconComesInEverySizeAsAShapeWithAnAlphaChannelStoredAsPng) {
  const std::string group = Resource(RT_GROUP_ICON, "MAINICON");
  // 20 bytes: the header of 6 and one entry of 14.
  ASSERT_GE(group.size(), sizeof(IconGroup));
  const auto* icons = reinterpret_cast<const IconGroup*>(group.data());
  std::set<int> sizes;
  for (int i = 0; i < icons->count; ++i) {
    const IconEntry& entry = icons->entries[i];
    const int size = entry.width ? entry.width : 256;
    SCOPED_TRACE(size);
    sizes.insert(size);
    EXPECT_EQ(entry.bitCount, 32);
    std::string picture = Resource(RT_ICON, MAKEINTRESOURCEA(entry.id));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(picture.rfind("\x89PNG", 0), 0u);

    // Asking for the entry's own size keeps the picture from being scaled, which would blend alpha
    // values and falsify the checks on corners and edges.
    const HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(picture.data()),
                                                static_cast<DWORD>(picture.size()), TRUE, 0x00030000, size, size,
                                                LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << GetLastError();
    const std::vector<BYTE> alpha = AlphaOf(icon, size);
    DestroyIcon(icon);
    // Also catches the empty result of a failed read, so the indices below stay in range.
    ASSERT_EQ(alpha.size(), static_cast<size_t>(size * size));
    // First and last pixel of the top and of the bottom row: 0, 15, 240 and 255 for size 16.
    for (const int corner : {0, size - 1, size * (size - 1), size * size - 1}) EXPECT_EQ(alpha[corner], 0) << corner;
    // Half the rows down and half a row across: for size 16, 128 + 8 = 136, which is row 8, column
    // 8.
    EXPECT_EQ(alpha[size * size / 2 + size / 2], 255) << "the middle is not opaque";
    const auto partial = std::count_if(alpha.begin(), alpha.end(), [](BYTE a) { return a != 0 && a != 255; });
    EXPECT_GT(partial, 0) << "no smoothed edge: the alpha channel is a mere mask";
  }
  // Equality of the sets fails for a missing size as well as for an additional one.
  EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));
}

// Reads the file's raw bytes instead of mapping it, and checks the length before each header is
// accessed.
TEST(ExecutableHeader, HasNoTimeStampAndNoDebugDirectory) {
  const std::string file = FileBytes(driver::ZorvandelExe());
  ASSERT_GT(file.size(), sizeof(IMAGE_DOS_HEADER));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(file.data());
  ASSERT_LT(static_cast<size_t>(dos->e_lfanew) + sizeof(IMAGE_NT_HEADERS64), file.size());
  // The 64-bit layout: in a 32-bit program the data directories lie at another offset.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(file.data() + dos->e_lfanew);
  EXPECT_EQ(nt->FileHeader.TimeDateStamp, 0u);
  EXPECT_EQ(nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DEBUG].Size, 0u);
}

}  // namespace
