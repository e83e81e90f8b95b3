// A copy of part of the registry, taken through advapi32 in the test's own
// process, and the differences between two copies. Key paths are kept in one
// spelling: lower case, the hive as "hkcr\", "hkcu\", "hklm\" or "hku\", and
// the classes under HKLM or HKCU as "hkcr\", which is where they show too.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// One key as a tweak names it: a predefined root and a path below it.
struct NamedKey {
  std::uint32_t hive;  // reg::Hive
  std::string path;
};

// The one spelling of a key's path.
std::string CanonicalKey(const NamedKey& key);
std::string Lower(std::string text);

// Which part of the registry a snapshot copies: whole subtrees, and keys of
// which only the values and the names of the direct subkeys are kept.
struct SnapshotScope {
  std::vector<NamedKey> subtrees;
  std::vector<NamedKey> shallow;
};

struct RegistrySnapshot {
  std::set<std::string> keys;
  // (key, value name) -> type and raw bytes
  std::map<std::pair<std::string, std::string>, std::string> values;
};

RegistrySnapshot TakeSnapshot(const SnapshotScope& scope);

struct RegistryChange {
  enum class Kind { kKeyAdded, kKeyRemoved, kValueAdded, kValueRemoved, kValueChanged };
  Kind kind;
  std::string key;
  std::string valueName;  // values only
};
std::string Describe(const RegistryChange& change);

std::vector<RegistryChange> Differences(const RegistrySnapshot& before,
                                        const RegistrySnapshot& after);

}  // namespace e2e
