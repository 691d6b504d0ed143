/*
 * Fetches a security descriptor in two calls, first its size and then its bytes, carried in a
 * string as binary data.
 */
#include "storage/FileSecurity.h"

AnsiString SecurityOf(HANDLE file) {
  constexpr SECURITY_INFORMATION Parts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD size = 0;
  // Without a buffer this call cannot succeed; it only fills in size.
  GetKernelObjectSecurity(file, Parts, nullptr, 0, &size);
  if (size == 0) return AnsiString();
  AnsiString descriptor(size, '\0');
  if (!GetKernelObjectSecurity(file, Parts, descriptor.data(), size, &size)) return AnsiString();
  descriptor.resize(size);
  return descriptor;
}
