// The files a save makes beside its target, named after it so that they can be told apart from
// every other file and found by whoever looks for the target: "notes.txt.1A2B3C4D.zvtmp" while
// being written, "notes.txt.1A2B3C4D.bak" for a complete backup of the old content. The eight
// digits are a token each save draws anew; they do not depend on the process.
#pragma once
#include "rtl/SysUtils.h"

class OwnFileNames {
 public:
  // For the target's full name; draws a token.
  explicit OwnFileNames(AnsiString target);

  // The same target with a fresh token, for when a name turned out to be taken.
  void DrawAnotherToken();

  AnsiString Working() const { return target_ + "." + token_ + WorkingSuffix; }
  AnsiString Backup() const { return target_ + "." + token_ + BackupSuffix; }

  // Deletes the working files of earlier saves of the same target: every name that is the
  // target's, a token and the working suffix. A working file whose save still runs is held open
  // without delete sharing and stays, and so does one in a folder that takes no deletion. Whether
  // none is left.
  bool RemoveEarlierWorkingFiles() const;

 private:
  static constexpr const char* WorkingSuffix = ".zvtmp";
  static constexpr const char* BackupSuffix = ".bak";

  AnsiString target_;
  AnsiString token_;
};
