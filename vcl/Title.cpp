#include "vcl/Title.h"

#include <windows.h>

#include <algorithm>

AnsiString TitleFromExeName(const AnsiString& exeName, const LeadByteTable& leadBytes) {
  auto isLeadByte = [&](char c) { return leadBytes[static_cast<unsigned char>(c)]; };
  size_t nameStart = 0, firstStop = AnsiString::npos;
  for (size_t at = 0; at < exeName.size(); ++at) {
    if (isLeadByte(exeName[at])) {
      ++at;  // the trail byte belongs to the same character
    } else if (exeName[at] == '\\') {
      nameStart = at + 1;
      firstStop = AnsiString::npos;
    } else if (exeName[at] == '.' && firstStop == AnsiString::npos) {
      firstStop = at;
    }
  }
  const size_t end = firstStop == AnsiString::npos ? exeName.size() : firstStop;
  AnsiString title = exeName.substr(nameStart, end - nameStart);
  const size_t rest = title.empty() ? 0 : std::min<size_t>(isLeadByte(title[0]) ? 2 : 1, title.size());
  // CharLowerBuffA works on whole characters of the ANSI code page when it starts on one.
  if (title.size() > rest) CharLowerBuffA(title.data() + rest, static_cast<DWORD>(title.size() - rest));
  return title;
}
