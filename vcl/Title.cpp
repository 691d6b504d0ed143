#include "vcl/Title.h"

#include <windows.h>

AnsiString TitleFromExeName(const AnsiString& exeName) {
  AnsiString title = exeName.substr(exeName.rfind('\\') + 1);
  title = title.substr(0, title.find('.'));
  if (title.size() > 1) CharLowerBuffA(title.data() + 1, static_cast<DWORD>(title.size() - 1));
  return title;
}
