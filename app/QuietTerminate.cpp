// A window program has no console: when it must terminate, it ends without a word. This takes
// the place of the C++ library's default handler, which would print the exception's type name
// and, to do so, brings along a symbol demangler and the printf engine.
#include <cstdlib>
#include <exception>

#if defined(__GLIBCXX__)
void __gnu_cxx::__verbose_terminate_handler() { std::abort(); }
#endif
