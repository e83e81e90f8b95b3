// The program's one door to the registry. Each call opens what it needs and
// closes it before returning; values turn into texts and texts into values by
// the rules in registry_text.h.
#pragma once

#include <string>
#include <string_view>

#include "services/registry_api.h"
#include "services/registry_text.h"

namespace reg {

class RegKey;

// The outcome of a writing call: the platform's answer to the call that
// decided it, so a refused write can be told from a value already absent.
struct [[nodiscard]] RegResult {
  Status status = status::kSuccess;
  // A DWORD text outside the signed 32-bit range: nothing was written, and the
  // caller must not go on with the writes that follow it.
  bool overflow = false;

  bool Succeeded() const { return !overflow && status == status::kSuccess; }
  explicit operator bool() const { return Succeeded(); }
};

class clsRegistry {
 public:
  explicit clsRegistry(RegistryApi& api) : api_(api) {}

  RegResult SetValue(Hive hive, const std::string& keyPath, ValueType valueType,
                     const std::string& valueName, const RegData& data);
  std::string GetValue(Hive hive, const std::string& keyPath, ValueType valueType,
                       const std::string& valueName);
  // GetValue's reading of a key already open for reading; a null key reads
  // as missing.
  std::string ValueText(const RegKey* key, ValueType valueType, const std::string& valueName);
  RegResult CreateKey(Hive hive, const std::string& keyPath);
  static std::string VBString(std::string_view text) { return reg::VBString(text); }
  RegResult DeleteValue(Hive hive, const std::string& keyPath, const std::string& valueName);
  RegResult DeleteKey(Hive hive, const std::string& keyPath);
  bool KeyExits(Hive hive, const std::string& keyPath);
  // Whether the key opens for reading and holds a subkey: such a key is
  // never deleted, and the platform says so only as a refused access.
  bool HoldsSubkeys(Hive hive, const std::string& keyPath);
  // `fullPath` is "<root>\<key path>\<value name>", the root spelt in full
  // ("HKEY_CURRENT_USER") or short ("HKCU"); a trailing backslash names the
  // key's default value. Answers the empty text on any failure.
  std::string ReadKey(std::string_view fullPath);

 private:
  RegistryApi& api_;
};

}  // namespace reg
