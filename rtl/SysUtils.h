// Exceptions every layer raises and the error box shows, and small text helpers.
#pragma once
#include <exception>
#include <new>
#include <string>
#include <utility>

using AnsiString = std::string;  // bytes in the system's ANSI code page

#if defined(_MSC_VER)
#include <intrin.h>
#define CALLER_ADDRESS() _ReturnAddress()
#define NO_INLINE __declspec(noinline)
#else
#define CALLER_ADDRESS() __builtin_return_address(0)
#define NO_INLINE [[gnu::noinline]]
#endif

// Base of every error the program raises: the message shown to the user, the class name, the
// code address where it was raised and, when a system call failed, the system's error code
// (GetLastError right after the call; 0 when no system call is behind the error). The code is
// kept for diagnosis; the user sees the message alone.
class Exception : public std::exception {
 public:
  NO_INLINE explicit Exception(AnsiString message, unsigned long systemError = 0)
      : Message(std::move(message)), ExceptAddr(CALLER_ADDRESS()), SystemError(systemError) {}
  virtual const char* ClassName() const { return "Exception"; }
  const char* what() const noexcept override { return Message.c_str(); }

  AnsiString Message;
  const void* ExceptAddr;
  unsigned long SystemError;
};

// Declares an exception class that only adds its name to its base.
#define DECLARE_EXCEPTION(Name, Base)                               \
  class Name : public Base {                                        \
   public:                                                          \
    using Base::Base;                                               \
    const char* ClassName() const override { return #Name; }        \
  }

DECLARE_EXCEPTION(EAbort, Exception);  // silent: the error box shows nothing
DECLARE_EXCEPTION(EHeapException, Exception);
DECLARE_EXCEPTION(EOutOfMemory, EHeapException);
DECLARE_EXCEPTION(EInvalidOperation, Exception);
DECLARE_EXCEPTION(EResNotFound, Exception);

// German messages of the platform's own errors (code page 1252).
namespace Messages {
inline constexpr const char* OutOfMemory = "Zu wenig Arbeitsspeicher";
inline constexpr const char* ResourceNotFound = "Ressource %s nicht gefunden";
}  // namespace Messages

// Exhausted memory as the program's own error; every std::bad_alloc becomes this one, and so
// does a window that the system cannot create (with the system's error code).
inline EOutOfMemory OutOfMemoryError(unsigned long systemError = 0) {
  return EOutOfMemory(Messages::OutOfMemory, systemError);
}

// Runs the action; a std::bad_alloc from it becomes the program's own error.
template <typename Action>
auto WithMemoryCheck(Action action) {
  try {
    return action();
  } catch (const std::bad_alloc&) {
    throw OutOfMemoryError();
  }
}

// A string of `size` NUL bytes, to be filled; EOutOfMemory when it does not fit in memory.
inline AnsiString TextOfSize(std::size_t size) {
  return WithMemoryCheck([size] { return AnsiString(size, '\0'); });
}

// Calls `use` with the exception being handled as the program's own error: a std::bad_alloc as
// EOutOfMemory, another standard exception with its text, anything else with an empty message.
// Only inside a catch block.
template <class Use>
void ForCurrentException(Use&& use) {
  try {
    throw;
  } catch (const Exception& error) {
    use(error);
  } catch (const std::bad_alloc&) {
    use(OutOfMemoryError());
  } catch (const std::exception& error) {
    use(Exception(error.what()));
  } catch (...) {
    use(Exception(""));
  }
}

// Replaces the one %s of a message pattern with the given text.
inline AnsiString Format(const char* pattern, const AnsiString& text) {
  AnsiString result = pattern;
  const auto at = result.find("%s");
  return at == AnsiString::npos ? result : result.replace(at, 2, text);
}
