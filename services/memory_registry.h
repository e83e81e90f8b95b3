// An in-memory registry that answers as the Windows registry does wherever
// the program depends on it: names compare without regard to case and keep
// the case they were given, values keep their type and raw bytes, a
// too-small buffer answers kMoreData and stays untouched, a key with subkeys
// cannot be deleted, a key can be made read-only or closed to everyone, and
// the 32-bit view of HKEY_LOCAL_MACHINE\Software is its Wow6432Node key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/registry_api.h"

namespace reg {

class MemoryRegistry final : public RegistryApi {
 public:
  enum class Protection { kNone, kReadOnly, kDenied };

  MemoryRegistry();

  // Sets who may open an existing key (as a key's own security would).
  // Answers false when the key does not exist.
  bool Protect(Hive hive, const std::string& path, Protection protection);
  std::size_t OpenHandles() const { return handles_.size() - roots_.size(); }

  Status OpenKey(KeyHandle parent, const std::string& path, Access access, KeyHandle& key) override;
  Status CreateKey(KeyHandle parent, const std::string& path, Access access,
                   KeyHandle& key) override;
  Status QueryValue(KeyHandle key, const std::string& name, ValueType* valueType,
                    std::uint8_t* data, std::uint32_t* size) override;
  Status SetValue(KeyHandle key, const std::string& name, ValueType valueType,
                  const std::uint8_t* data, std::uint32_t size) override;
  Status DeleteValue(KeyHandle key, const std::string& name) override;
  Status DeleteKey(KeyHandle parent, const std::string& path) override;
  Status EnumKey(KeyHandle key, std::uint32_t index, std::string& name) override;
  Status CloseKey(KeyHandle key) override;

 private:
  struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  struct Value {
    std::string name;  // as first given
    ValueType valueType = 0;
    std::vector<std::uint8_t> bytes;
  };
  struct Node {
    std::string name;
    Protection protection = Protection::kNone;
    bool deleted = false;
    Node* parent = nullptr;
    std::map<std::string, std::shared_ptr<Node>, NoCaseLess> children;
    std::map<std::string, Value, NoCaseLess> values;
  };
  struct Handle {
    std::shared_ptr<Node> node;
    Access granted = 0;
  };

  // The node a handle stands for, with the rights it was opened with; roots
  // carry every right.
  const Handle* Resolve(KeyHandle key) const;
  // Follows `path` from `parent`. In the 32-bit view (kWow64_32Key in
  // `access`) a path from HKEY_LOCAL_MACHINE through Software goes through
  // Software\Wow6432Node, as on 64-bit Windows; a key opened there stays in
  // that view by itself, and the view of any other start changes nothing.
  Status Walk(KeyHandle parent, const std::string& path, Access access, bool create,
              std::shared_ptr<Node>& node);
  Status Grant(const std::shared_ptr<Node>& node, Access access, KeyHandle& key);
  // A live handle that holds `right`, or the reason there is none.
  Status Usable(KeyHandle key, Access right, const Handle*& handle) const;

  std::map<KeyHandle, Handle> handles_;  // roots and open keys
  std::vector<KeyHandle> roots_;
  KeyHandle nextHandle_ = 0x1000;
};

}  // namespace reg
