/*
 * Trims a folder on assignment; the length is tested first so that size() - 2 is a valid index.
 */
#include "vcl/InitialDir.h"

#include "rtl/FileNames.h"

TInitialDir& TInitialDir::operator=(AnsiString folder) {
  if (folder.size() > 1 && EndsWithBackslash(folder) && folder[folder.size() - 2] != ':') folder.pop_back();
  folder_ = std::move(folder);
  return *this;
}
