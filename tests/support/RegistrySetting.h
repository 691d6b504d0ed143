// A value of the current user's registry set for what is started from now on, and put back as it
// was (or removed) when the setting goes.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace driver {

class RegistrySetting {
 public:
  RegistrySetting(const char* key, const char* name, DWORD value);
  RegistrySetting(const char* key, const char* name, const std::string& value);
  ~RegistrySetting();
  RegistrySetting(const RegistrySetting&) = delete;
  RegistrySetting& operator=(const RegistrySetting&) = delete;

 private:
  void Set(const char* key, DWORD type, const void* data, DWORD size);

  HKEY key_ = nullptr;
  std::string name_;
  bool hadOld_ = false;
  DWORD oldType_ = 0;
  std::vector<BYTE> old_;
};

}  // namespace driver
