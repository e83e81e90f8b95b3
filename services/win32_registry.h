// The real registry, through the ANSI advapi32 functions.
#pragma once

#include "services/registry_api.h"

namespace reg {

// Each override forwards to the matching advapi32 call; a KeyHandle it hands out is an HKEY and
// goes back through CloseKey.
class Win32Registry final : public RegistryApi {
 public:
  Status OpenKey(KeyHandle parent, const std::string& path, Access access, KeyHandle& key) override;
  Status CreateKey(KeyHandle parent, const std::string& path, Access access,
                   KeyHandle& key) override;
  // Null data with a non-null size asks only for the type and the byte count.
  Status QueryValue(KeyHandle key, const std::string& name, ValueType* valueType,
                    std::uint8_t* data, std::uint32_t* size) override;
  Status SetValue(KeyHandle key, const std::string& name, ValueType valueType,
                  const std::uint8_t* data, std::uint32_t size) override;
  Status DeleteValue(KeyHandle key, const std::string& name) override;
  Status DeleteKey(KeyHandle parent, const std::string& path) override;
  // index counts from zero; names are read into a 256-character buffer.
  Status EnumKey(KeyHandle key, std::uint32_t index, std::string& name) override;
  Status CloseKey(KeyHandle key) override;
};

}  // namespace reg
