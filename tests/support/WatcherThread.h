#pragma once
// A second thread that runs one function and is waited for on join or destruction. Built on the
// Win32 API: the toolchain's win32 thread model offers no std::thread.
#include <windows.h>

#include <functional>
#include <utility>

class WatcherThread {
 public:
  explicit WatcherThread(std::function<void()> body)
      : body_(std::move(body)), handle_(CreateThread(nullptr, 0, &Run, this, 0, nullptr)) {}
  ~WatcherThread() { join(); }
  WatcherThread(const WatcherThread&) = delete;
  WatcherThread& operator=(const WatcherThread&) = delete;

  void join() {
    if (!handle_) return;
    WaitForSingleObject(handle_, INFINITE);
    CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  static DWORD WINAPI Run(void* self) {
    static_cast<WatcherThread*>(self)->body_();
    return 0;
  }

  std::function<void()> body_;
  HANDLE handle_;
};
