// The small registry interface the portable core is written against. Two
// implementations stand behind it: the real Win32 registry and an in-memory
// model of it for fast native tests. Codes and masks are the platform's own
// values, so callers can reason about them the same way on both.
#pragma once

#include <cstdint>
#include <string>

namespace reg {

using Status = long;  // a platform error code; kSuccess is 0
using Hive = std::uint32_t;
using Access = std::uint32_t;
using ValueType = std::uint32_t;
using KeyHandle = std::uintptr_t;

namespace hive {
inline constexpr Hive kClassesRoot = 0x80000000;
inline constexpr Hive kCurrentUser = 0x80000001;
inline constexpr Hive kLocalMachine = 0x80000002;
inline constexpr Hive kUsers = 0x80000003;
}  // namespace hive

namespace type {
inline constexpr ValueType kSz = 1;
inline constexpr ValueType kExpandSz = 2;
inline constexpr ValueType kBinary = 3;
inline constexpr ValueType kDword = 4;
}  // namespace type

namespace access {
inline constexpr Access kQueryValue = 0x0001;
inline constexpr Access kSetValue = 0x0002;
inline constexpr Access kCreateSubKey = 0x0004;
inline constexpr Access kEnumerateSubKeys = 0x0008;
inline constexpr Access kRead = 0x20019;
inline constexpr Access kWrite = 0x20006;
inline constexpr Access kAllAccess = 0xF003F;
// Not a right but a choice of view: open the key as a 32-bit program on
// 64-bit Windows sees it. Below HKEY_LOCAL_MACHINE\Software that view is
// the Software\Wow6432Node key. Keys opened relative to a key of that view
// stay in it.
inline constexpr Access kWow64_32Key = 0x0200;
}  // namespace access

namespace status {
inline constexpr Status kSuccess = 0;
inline constexpr Status kFileNotFound = 2;
inline constexpr Status kAccessDenied = 5;
inline constexpr Status kInvalidHandle = 6;
inline constexpr Status kBadPathname = 161;
inline constexpr Status kMoreData = 234;
inline constexpr Status kNoMoreItems = 259;
inline constexpr Status kKeyDeleted = 1018;
}  // namespace status

// The handle a predefined root key has on the platform: the 32-bit code,
// sign-extended to pointer width as the Windows headers define it.
constexpr KeyHandle HiveKey(Hive h) {
  return static_cast<KeyHandle>(static_cast<std::intptr_t>(static_cast<std::int32_t>(h)));
}

// Semantics follow the ANSI advapi32 functions of the same names: paths are
// relative to `parent` with backslashes between components, names compare
// without regard to case, and a too-small buffer answers kMoreData with the
// needed size and the buffer untouched.
class RegistryApi {
 public:
  virtual ~RegistryApi() = default;

  virtual Status OpenKey(KeyHandle parent, const std::string& path, Access access,
                         KeyHandle& key) = 0;
  // Creates every missing key on the way, or opens the key when it exists.
  virtual Status CreateKey(KeyHandle parent, const std::string& path, Access access,
                           KeyHandle& key) = 0;
  // `data` may be null to ask for the size only.
  virtual Status QueryValue(KeyHandle key, const std::string& name, ValueType* valueType,
                            std::uint8_t* data, std::uint32_t* size) = 0;
  virtual Status SetValue(KeyHandle key, const std::string& name, ValueType valueType,
                          const std::uint8_t* data, std::uint32_t size) = 0;
  virtual Status DeleteValue(KeyHandle key, const std::string& name) = 0;
  // Deletes one key; a key that has subkeys is refused.
  virtual Status DeleteKey(KeyHandle parent, const std::string& path) = 0;
  virtual Status EnumKey(KeyHandle key, std::uint32_t index, std::string& name) = 0;
  virtual Status CloseKey(KeyHandle key) = 0;
};

}  // namespace reg
