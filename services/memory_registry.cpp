/*
 * Models the registry as a tree of nodes, each with case-blind maps of subkeys and values, plus a
 * table from handle numbers to a node and its granted rights. Opening or creating walks the tree
 * from the parent handle's node, then grants a new handle. Value calls look the handle up and
 * check its rights. Deleting unlinks a node and marks it deleted, so handles still held on it
 * answer kKeyDeleted.
 */
#include "services/memory_registry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace reg {
namespace {

// Splits on backslashes and drops empty pieces: "a\" gives just "a", and "" gives nothing, which
// names the start key itself.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));  // "a\\b" is "a\b"
    start = end + 1;
  }
  return parts;
}

// Read-only allows a mask with no bit outside kRead, so kQueryValue passes and kWrite fails.
bool Allows(MemoryRegistry::Protection protection, Access access) {
  switch (protection) {
    case MemoryRegistry::Protection::kNone:
      return true;
    case MemoryRegistry::Protection::kReadOnly:
      return (access & ~access::kRead) == 0;
    case MemoryRegistry::Protection::kDenied:
      return false;
  }
  return false;
}

}  // namespace

bool MemoryRegistry::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) <
           std::toupper(static_cast<unsigned char>(y));
  });
}

MemoryRegistry::MemoryRegistry() {
  for (Hive h : {hive::kClassesRoot, hive::kCurrentUser, hive::kLocalMachine, hive::kUsers}) {
    handles_[HiveKey(h)] = Handle{std::make_shared<Node>(), access::kAllAccess};
    roots_.push_back(HiveKey(h));
  }
}

const MemoryRegistry::Handle* MemoryRegistry::Resolve(KeyHandle key) const {
  const auto found = handles_.find(key);
  return found == handles_.end() ? nullptr : &found->second;
}

Status MemoryRegistry::Usable(KeyHandle key, Access right, const Handle*& handle) const {
  handle = Resolve(key);
  if (!handle) return status::kInvalidHandle;
  // A handle on a deleted key stays in the table but is refused before its rights are checked.
  if (handle->node->deleted) return status::kKeyDeleted;
  if ((handle->granted & right) != right) return status::kAccessDenied;
  return status::kSuccess;
}

Status MemoryRegistry::Walk(KeyHandle parent, const std::string& path, Access access, bool create,
                            std::shared_ptr<Node>& node) {
  const Handle* start = Resolve(parent);
  if (!start) return status::kInvalidHandle;
  if (start->node->deleted) return status::kKeyDeleted;
  if (path.starts_with('\\')) return status::kBadPathname;
  std::vector<std::string> parts = Components(path);
  const NoCaseLess less;
  const std::string software = "Software";
  // Example: kWow64_32Key from the HKLM root with "software\Foo" becomes
  // "software\Wow6432Node\Foo". The match on the first piece ignores case, and a start from any
  // other key is left as it is.
  if ((access & access::kWow64_32Key) &&
      start->node == handles_.at(HiveKey(hive::kLocalMachine)).node && !parts.empty() &&
      !less(parts.front(), software) && !less(software, parts.front()))
    parts.insert(parts.begin() + 1, "Wow6432Node");
  node = start->node;
  for (const std::string& part : parts) {
    auto child = node->children.find(part);
    if (child == node->children.end()) {
      if (!create) return status::kFileNotFound;
      // Only an unprotected node may gain a child; one key is made for each missing piece, and
      // only when create is set.
      if (node->protection != Protection::kNone) return status::kAccessDenied;
      auto made = std::make_shared<Node>();
      made->name = part;
      made->parent = node.get();
      child = node->children.emplace(part, std::move(made)).first;
    }
    node = child->second;
  }
  return status::kSuccess;
}

Status MemoryRegistry::Grant(const std::shared_ptr<Node>& node, Access access, KeyHandle& key) {
  access &= ~access::kWow64_32Key;  // a view, not a right
  if (!Allows(node->protection, access)) return status::kAccessDenied;
  key = nextHandle_++;
  handles_[key] = Handle{node, access};
  return status::kSuccess;
}

bool MemoryRegistry::Protect(Hive hive, const std::string& path, Protection protection) {
  std::shared_ptr<Node> node;
  if (Walk(HiveKey(hive), path, 0, false, node) != status::kSuccess) return false;
  node->protection = protection;
  return true;
}

Status MemoryRegistry::OpenKey(KeyHandle parent, const std::string& path, Access access,
                               KeyHandle& key) {
  std::shared_ptr<Node> node;
  const Status walked = Walk(parent, path, access, false, node);
  return walked == status::kSuccess ? Grant(node, access, key) : walked;
}

Status MemoryRegistry::CreateKey(KeyHandle parent, const std::string& path, Access access,
                                 KeyHandle& key) {
  std::shared_ptr<Node> node;
  const Status walked = Walk(parent, path, access, true, node);
  return walked == status::kSuccess ? Grant(node, access, key) : walked;
}

Status MemoryRegistry::QueryValue(KeyHandle key, const std::string& name, ValueType* valueType,
                                  std::uint8_t* data, std::uint32_t* size) {
  const Handle* handle = nullptr;
  if (const Status s = Usable(key, access::kQueryValue, handle); s != status::kSuccess) return s;
  const auto found = handle->node->values.find(name);
  if (found == handle->node->values.end()) return status::kFileNotFound;
  const Value& value = found->second;
  const auto needed = static_cast<std::uint32_t>(value.bytes.size());
  if (valueType) *valueType = value.valueType;
  // Without a size, only the type is answered; a data buffer given without its size answers
  // kInvalidHandle.
  if (!size) return data ? status::kInvalidHandle : status::kSuccess;
  // A null data with a size asks for the size alone. Example: a 10-byte value into an 8-byte
  // buffer sets *size to 10, copies nothing and answers kMoreData.
  if (data && *size < needed) {
    *size = needed;
    return status::kMoreData;
  }
  if (data && needed) std::memcpy(data, value.bytes.data(), needed);
  *size = needed;
  return status::kSuccess;
}

Status MemoryRegistry::SetValue(KeyHandle key, const std::string& name, ValueType valueType,
                                const std::uint8_t* data, std::uint32_t size) {
  const Handle* handle = nullptr;
  if (const Status s = Usable(key, access::kSetValue, handle); s != status::kSuccess) return s;
  // operator[] makes the entry when it is absent, and the name is set only then. So writing "path"
  // over "Path" keeps "Path" but replaces the type and bytes.
  Value& value = handle->node->values[name];
  if (value.name.empty()) value.name = name;
  value.valueType = valueType;
  value.bytes.assign(data, data + size);
  return status::kSuccess;
}

Status MemoryRegistry::DeleteValue(KeyHandle key, const std::string& name) {
  const Handle* handle = nullptr;
  if (const Status s = Usable(key, access::kSetValue, handle); s != status::kSuccess) return s;
  return handle->node->values.erase(name) ? status::kSuccess : status::kFileNotFound;
}

Status MemoryRegistry::DeleteKey(KeyHandle parent, const std::string& path) {
  // Also refuses "" and "\", which both name the start key.
  if (Components(path).empty()) return status::kAccessDenied;  // a root cannot go
  std::shared_ptr<Node> node;
  if (const Status s = Walk(parent, path, 0, false, node); s != status::kSuccess) return s;
  if (node->protection != Protection::kNone || !node->children.empty())
    return status::kAccessDenied;
  // The node is marked before it is unlinked, so handles still holding its shared_ptr keep it
  // alive and answer kKeyDeleted.
  node->deleted = true;
  node->parent->children.erase(node->name);
  return status::kSuccess;
}

Status MemoryRegistry::EnumKey(KeyHandle key, std::uint32_t index, std::string& name) {
  const Handle* handle = nullptr;
  if (const Status s = Usable(key, access::kEnumerateSubKeys, handle); s != status::kSuccess)
    return s;
  const auto& children = handle->node->children;
  if (index >= children.size()) return status::kNoMoreItems;
  // The index follows case-blind name order, not creation order. Each call steps through the map,
  // so listing n keys costs about n squared steps.
  name = std::next(children.begin(), index)->second->name;
  return status::kSuccess;
}

Status MemoryRegistry::CloseKey(KeyHandle key) {
  // Closing a root succeeds and leaves it usable. Other handles leave the table, so a second close
  // answers kInvalidHandle.
  if (std::find(roots_.begin(), roots_.end(), key) != roots_.end()) return status::kSuccess;
  return handles_.erase(key) ? status::kSuccess : status::kInvalidHandle;
}

}  // namespace reg
