/*
 * Implements the registry interface on the ANSI advapi32 calls: each method turns the opaque key
 * handle into an HKEY, forwards its arguments and returns the Win32 error code unchanged. Output
 * handles and names are written only on ERROR_SUCCESS, so a caller's variables keep their old
 * values after a failure.
 */
#include "services/win32_registry.h"

#include <windows.h>

namespace reg {
namespace {

HKEY AsHkey(KeyHandle key) { return reinterpret_cast<HKEY>(key); }

// The interface's access flag is passed straight through, so its value must equal the Windows one.
static_assert(access::kWow64_32Key == KEY_WOW64_32KEY);

}  // namespace

Status Win32Registry::OpenKey(KeyHandle parent, const std::string& path, Access access,
                              KeyHandle& key) {
  HKEY opened = nullptr;
  const LONG s = RegOpenKeyExA(AsHkey(parent), path.c_str(), 0, access, &opened);
  if (s == ERROR_SUCCESS) key = reinterpret_cast<KeyHandle>(opened);
  return s;
}

Status Win32Registry::CreateKey(KeyHandle parent, const std::string& path, Access access,
                                KeyHandle& key) {
  HKEY created = nullptr;
  const LONG s = RegCreateKeyExA(AsHkey(parent), path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 access, nullptr, &created, nullptr);
  if (s == ERROR_SUCCESS) key = reinterpret_cast<KeyHandle>(created);
  return s;
}

Status Win32Registry::QueryValue(KeyHandle key, const std::string& name, ValueType* valueType,
                                 std::uint8_t* data, std::uint32_t* size) {
  DWORD storedType = 0;
  // On entry *size is the buffer length; on return it holds the bytes stored, or the bytes needed
  // when the call answers ERROR_MORE_DATA, so a first call with null data learns what to allocate.
  DWORD byteCount = size ? *size : 0;
  const LONG s = RegQueryValueExA(AsHkey(key), name.c_str(), nullptr, &storedType, data,
                                  size ? &byteCount : nullptr);
  if (valueType && (s == ERROR_SUCCESS || s == ERROR_MORE_DATA)) *valueType = storedType;
  if (size) *size = byteCount;
  return s;
}

Status Win32Registry::SetValue(KeyHandle key, const std::string& name, ValueType valueType,
                               const std::uint8_t* data, std::uint32_t size) {
  return RegSetValueExA(AsHkey(key), name.c_str(), 0, valueType, data, size);
}

Status Win32Registry::DeleteValue(KeyHandle key, const std::string& name) {
  return RegDeleteValueA(AsHkey(key), name.c_str());
}

Status Win32Registry::DeleteKey(KeyHandle parent, const std::string& path) {
  // RegDeleteKeyA does not remove a key that still has subkeys.
  return RegDeleteKeyA(AsHkey(parent), path.c_str());
}

Status Win32Registry::EnumKey(KeyHandle key, std::uint32_t index, std::string& name) {
  char buffer[256];  // key names are at most 255 characters
  DWORD length = sizeof buffer;
  const LONG s =
      RegEnumKeyExA(AsHkey(key), index, buffer, &length, nullptr, nullptr, nullptr, nullptr);
  if (s == ERROR_SUCCESS) name.assign(buffer, length);
  return s;
}

Status Win32Registry::CloseKey(KeyHandle key) { return RegCloseKey(AsHkey(key)); }

}  // namespace reg
