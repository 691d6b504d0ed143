/*
 * Both constructors pass their data to Set, which opens or creates the key, saves the old value's
 * type and bytes, and only then writes the new value. The destructor writes those bytes back or
 * deletes the value; a key that Set created stays.
 */
#include "tests/support/RegistrySetting.h"

namespace driver {

RegistrySetting::RegistrySetting(const char* key, const char* name, DWORD value) : name_(name) {
  Set(key, REG_DWORD, &value, sizeof value);
}

RegistrySetting::RegistrySetting(const char* key, const char* name, const std::string& value) : name_(name) {
  // The size of a REG_SZ value includes its terminating null.
  Set(key, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void RegistrySetting::Set(const char* key, DWORD type, const void* data, DWORD size) {
  RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
  DWORD oldSize = 0;
  // Without a buffer this query yields just the type and size.
  if (RegQueryValueExA(key_, name_.c_str(), nullptr, &oldType_, nullptr, &oldSize) == ERROR_SUCCESS) {
    old_.resize(oldSize);
    hadOld_ = RegQueryValueExA(key_, name_.c_str(), nullptr, &oldType_, old_.data(), &oldSize) == ERROR_SUCCESS;
  }
  RegSetValueExA(key_, name_.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

RegistrySetting::~RegistrySetting() {
  if (hadOld_) {
    RegSetValueExA(key_, name_.c_str(), 0, oldType_, old_.data(), static_cast<DWORD>(old_.size()));
  } else {
    RegDeleteValueA(key_, name_.c_str());
  }
  RegCloseKey(key_);
}

}  // namespace driver
