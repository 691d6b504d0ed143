// The C++ library reports a failed check inside its containers and strings through these
// functions. Its own versions build standard exception objects whose messages are strings of the
// library's older ABI, which brings a second string implementation of about 45 KB into the
// executable. These raise what the program reports anyway: a request too large for memory as
// exhausted memory, a misuse with the library's own text.
#include <new>

#include "rtl/SysUtils.h"

#if defined(__GLIBCXX__)
#include <bits/functexcept.h>

namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }

void __throw_bad_array_new_length() { throw bad_array_new_length(); }

void __throw_length_error(const char*) { throw bad_alloc(); }

void __throw_logic_error(const char* message) { throw Exception(message); }

// The format's values are left out: the text names the check that failed.
void __throw_out_of_range_fmt(const char* format, ...) { throw Exception(format); }

}  // namespace std
#endif
