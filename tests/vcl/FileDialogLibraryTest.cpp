// Run with comdlg32.dll disabled in Wine (tests/vcl/CMakeLists.txt): the file dialogs cannot be
// shown, and the error says which library is missing and why.
#include <gtest/gtest.h>

#include "vcl/FileDialogLibrary.h"

TEST(FileDialogLibrary, WithoutTheLibraryEachDialogRaisesAnErrorNamingIt) {
  for (const auto run : {&RunOpenFileDialog, &RunSaveFileDialog}) {
    OPENFILENAMEA settings{};
    settings.lStructSize = sizeof settings;
    try {
      run(settings);
      ADD_FAILURE() << "no error";
    } catch (const ELibraryLoadError& error) {
      EXPECT_EQ(error.Message, "Bibliothek comdlg32.dll kann nicht geladen werden");
      EXPECT_EQ(error.SystemError, static_cast<unsigned long>(ERROR_MOD_NOT_FOUND));
    }
  }
}
