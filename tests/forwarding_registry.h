// A registry that hands every call to another one: tests derive from it and
// override only the calls they watch or change.
#pragma once

#include <string>

#include "services/registry_api.h"

namespace regtest {

// Every override passes its arguments unchanged to `inner_`. A subclass that rewrites arguments
// calls the base version to reach `inner_`.
class ForwardingRegistry : public reg::RegistryApi {
 public:
  // `inner` is held by reference, not owned, and must outlive this object.
  explicit ForwardingRegistry(reg::RegistryApi& inner) : inner_(inner) {}

  // Whatever handle `inner_` writes to `key` belongs to `inner_`, which is why CloseKey forwards
  // too.
  reg::Status OpenKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                      reg::KeyHandle& key) override {
    return inner_.OpenKey(parent, path, access, key);
  }
  reg::Status CreateKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                        reg::KeyHandle& key) override {
    return inner_.CreateKey(parent, path, access, key);
  }
  // Pointers pass through as given, so the inner registry decides how null type, data or size
  // pointers are treated.
  reg::Status QueryValue(reg::KeyHandle key, const std::string& name, reg::ValueType* type,
                         std::uint8_t* data, std::uint32_t* size) override {
    return inner_.QueryValue(key, name, type, data, size);
  }
  reg::Status SetValue(reg::KeyHandle key, const std::string& name, reg::ValueType type,
                       const std::uint8_t* data, std::uint32_t size) override {
    return inner_.SetValue(key, name, type, data, size);
  }
  reg::Status DeleteValue(reg::KeyHandle key, const std::string& name) override {
    return inner_.DeleteValue(key, name);
  }
  reg::Status DeleteKey(reg::KeyHandle parent, const std::string& path) override {
    return inner_.DeleteKey(parent, path);
  }
  reg::Status EnumKey(reg::KeyHandle key, std::uint32_t index, std::string& name) override {
    return inner_.EnumKey(key, index, name);
  }
  // Handles opened through the inner registry must be closed through it.
  reg::Status CloseKey(reg::KeyHandle key) override { return inner_.CloseKey(key); }

 private:
  reg::RegistryApi& inner_;
};

}  // namespace regtest
