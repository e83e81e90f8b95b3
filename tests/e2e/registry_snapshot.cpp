/*
 * Copies parts of the registry into an in-memory snapshot and lists the differences between two
 * snapshots. TakeSnapshot opens each key in the scope for reading. Subtree keys go through
 * CopyTree, which recurses through every subkey; shallow keys go through CopyKey, which copies one
 * level. Each key path is stored in CanonicalKey's lower-case spelling, and each value as its type
 * number, a colon and its raw bytes. Keys that fail to open and entries that fail to enumerate are
 * skipped silently, so they surface only as differences.
 */
#include "e2e/registry_snapshot.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <type_traits>

namespace e2e {
namespace {

// Deleter for OpenKey, so an opened handle is closed when its holder leaves scope.
struct KeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// Sign-extends the 32-bit hive number to pointer width, as the predefined HKEY constants are
// defined. On 64-bit builds this makes 0x80000001 match HKEY_CURRENT_USER.
HKEY RootOf(std::uint32_t hive) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(
      static_cast<std::int32_t>(hive))));
}

// Maps the predefined roots' numbers to the short prefixes used in canonical paths; any other
// number gives "?".
const char* HiveName(std::uint32_t hive) {
  switch (hive) {
    case 0x80000000:
      return "hkcr";
    case 0x80000001:
      return "hkcu";
    case 0x80000002:
      return "hklm";
    case 0x80000003:
      return "hku";
  }
  return "?";
}

// Returns null when the key cannot be opened for reading, and TakeSnapshot then leaves that key
// out entirely.
OpenKey Open(const NamedKey& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(RootOf(key.hive), key.path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
    return nullptr;
  return OpenKey(opened);
}

// Copies the values of `key` and the names of its subkeys; answers the subkeys' names.
std::vector<std::string> CopyKey(HKEY key, const std::string& canonical, RegistrySnapshot& into) {
  // The key is recorded even when the info query after it fails.
  into.keys.insert(canonical);
  DWORD subkeys = 0, longestSubkey = 0, values = 0, longestName = 0, longestData = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values,
                       &longestName, &longestData, nullptr, nullptr) != ERROR_SUCCESS)
    return {};
  // Sized two beyond the reported longest lengths, leaving room for the terminator that those
  // lengths exclude.
  std::string name(longestName + 2, '\0');
  std::string data(longestData + 2, '\0');
  for (DWORD i = 0; i < values; ++i) {
    // Both lengths are reset every pass, because RegEnumValueA overwrites them with the sizes it
    // wrote.
    DWORD nameLength = static_cast<DWORD>(name.size()), dataLength = static_cast<DWORD>(data.size());
    DWORD type = 0;
    if (RegEnumValueA(key, i, name.data(), &nameLength, nullptr, &type,
                      reinterpret_cast<BYTE*>(data.data()), &dataLength) != ERROR_SUCCESS)
      continue;
    // The value name is lowercased. The type number prefixes the data, so a change of type alone
    // counts as a changed value. A DWORD is stored as "4:" followed by its four bytes.
    into.values[{canonical, Lower(name.substr(0, nameLength))}] =
        std::to_string(type) + ":" + data.substr(0, dataLength);
  }
  std::vector<std::string> names;
  std::string subkey(longestSubkey + 2, '\0');
  for (DWORD i = 0; i < subkeys; ++i) {
    DWORD length = static_cast<DWORD>(subkey.size());
    if (RegEnumKeyExA(key, i, subkey.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      continue;
    names.push_back(subkey.substr(0, length));
    // Direct subkey names are recorded here, so a shallow copy still notices added or removed
    // subkeys.
    into.keys.insert(canonical + "\\" + Lower(names.back()));
  }
  return names;
}

// A child that fails to open keeps its name in `keys` but is not descended into.
void CopyTree(HKEY key, const std::string& canonical, RegistrySnapshot& into) {
  for (const std::string& name : CopyKey(key, canonical, into)) {
    HKEY child = nullptr;
    if (RegOpenKeyExA(key, name.c_str(), 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
    // Closes `child` once the recursion below it has returned.
    const OpenKey kept(child);
    CopyTree(child, canonical + "\\" + Lower(name), into);
  }
}

const char* Name(RegistryChange::Kind kind) {
  switch (kind) {
    case RegistryChange::Kind::kKeyAdded:
      return "key added";
    case RegistryChange::Kind::kKeyRemoved:
      return "key removed";
    case RegistryChange::Kind::kValueAdded:
      return "value added";
    case RegistryChange::Kind::kValueRemoved:
      return "value removed";
    case RegistryChange::Kind::kValueChanged:
      return "value changed";
  }
  return "?";
}

}  // namespace

// Goes through unsigned char so that bytes above 0x7F never reach tolower as negative values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Example: hive 0x80000002 with "SOFTWARE\Classes\.txt\" becomes "hklm\software\classes\.txt",
// loses the trailing slash, and ends as "hkcr\.txt". The boundary test keeps a path such as
// "hklm\software\classesx" as it is.
std::string CanonicalKey(const NamedKey& key) {
  std::string path = std::string(HiveName(key.hive)) + "\\" + Lower(key.path);
  while (!path.empty() && path.back() == '\\') path.pop_back();
  // HKCR is a merged view of these two: a write through it lands in one of them.
  for (const std::string_view classes : {"hklm\\software\\classes", "hkcu\\software\\classes"})
    if (path.starts_with(classes) &&
        (path.size() == classes.size() || path[classes.size()] == '\\'))
      return "hkcr" + path.substr(classes.size());
  return path;
}

// Keys that appear in both lists merge, because the set and map ignore repeated entries.
RegistrySnapshot TakeSnapshot(const SnapshotScope& scope) {
  RegistrySnapshot snapshot;
  for (const NamedKey& key : scope.subtrees)
    if (const OpenKey open = Open(key)) CopyTree(open.get(), CanonicalKey(key), snapshot);
  for (const NamedKey& key : scope.shallow)
    if (const OpenKey open = Open(key)) CopyKey(open.get(), CanonicalKey(key), snapshot);
  return snapshot;
}

// Example: "value changed: hkcu\x [name]"; key changes carry no brackets.
std::string Describe(const RegistryChange& change) {
  std::string text = std::string(Name(change.kind)) + ": " + change.key;
  if (change.kind != RegistryChange::Kind::kKeyAdded &&
      change.kind != RegistryChange::Kind::kKeyRemoved)
    text += " [" + change.valueName + "]";
  return text;
}

// Reports added keys, then removed keys, then added or changed values, then removed values, each
// group in sorted order. Values are compared apart from keys, so removing a key that held values
// also reports each of those values as removed.
std::vector<RegistryChange> Differences(const RegistrySnapshot& before,
                                        const RegistrySnapshot& after) {
  using Kind = RegistryChange::Kind;
  std::vector<RegistryChange> changes;
  for (const std::string& key : after.keys)
    if (!before.keys.contains(key)) changes.push_back({Kind::kKeyAdded, key, {}});
  for (const std::string& key : before.keys)
    if (!after.keys.contains(key)) changes.push_back({Kind::kKeyRemoved, key, {}});
  for (const auto& [where, data] : after.values) {
    const auto old = before.values.find(where);
    if (old == before.values.end())
      changes.push_back({Kind::kValueAdded, where.first, where.second});
    else if (old->second != data)
      changes.push_back({Kind::kValueChanged, where.first, where.second});
  }
  for (const auto& [where, data] : before.values)
    if (!after.values.contains(where))
      changes.push_back({Kind::kValueRemoved, where.first, where.second});
  return changes;
}

}  // namespace e2e
