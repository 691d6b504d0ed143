#include "vcl/FilterList.h"

#include <algorithm>

AnsiString FilterList(const AnsiString& filter) {
  AnsiString list = filter;
  std::replace(list.begin(), list.end(), '|', '\0');
  list.push_back('\0');
  return list;  // the string's own terminator is the second NUL
}
