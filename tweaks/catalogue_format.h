// The notation the tweak catalogue is written in. Each page is one constant
// array of entries: a tweak's heading (name, caption, operating-system label),
// its read side, then its "on" list and its "off" list of registry
// operations, in the order they run. One generic read and one generic write
// (procedure.h) carry out every tweak from these constants.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "services/registry_api.h"

namespace tweaks {

using reg::type::kBinary;
using reg::type::kDword;
using reg::type::kExpandSz;
using reg::type::kSz;

inline constexpr reg::Hive HKCR = reg::hive::kClassesRoot;
inline constexpr reg::Hive HKCU = reg::hive::kCurrentUser;
inline constexpr reg::Hive HKLM = reg::hive::kLocalMachine;
inline constexpr reg::Hive HKU = reg::hive::kUsers;

// A registry key exactly as the tweaks pass it: case, blanks and
// placeholders such as "{Adapter}" stay as written.
struct Key {
  reg::Hive hive;
  std::string_view path;
};

// What a set writes: a number, or a text.
struct Data {
  constexpr Data(std::int64_t value) : isNumber(true), number(value) {}  // NOLINT
  constexpr Data(int value) : isNumber(true), number(value) {}           // NOLINT
  constexpr Data(const char* value) : text(value) {}                     // NOLINT

  bool isNumber = false;
  std::int64_t number = 0;
  std::string_view text;
};

enum class EntryKind : std::uint8_t {
  kTweak,          // name, caption, label
  kReadValue,      // key, value name, type, on-text
  kReadKeyExists,  // key, on-text (and a second accepted on-text)
  kOn,             // the operations that follow switch the tweak on
  kOff,            // ... and these switch it off
  kSet,            // key, value name, type, data
  kDeleteValue,    // key, value name
  kDeleteKey,      // key
  kCreateKey,      // key
};

struct Entry {
  EntryKind kind;
  const Key* key = nullptr;
  reg::ValueType type = 0;
  std::string_view first;   // tweak name, or value name
  std::string_view second;  // caption, or on-text
  std::string_view third;   // OS label, or the second accepted on-text
  Data data = 0;
};

constexpr Entry Tweak(std::string_view name, std::string_view caption, std::string_view osLabel) {
  return {EntryKind::kTweak, nullptr, 0, name, caption, osLabel};
}
constexpr Entry ReadValue(const Key& key, std::string_view valueName, reg::ValueType type,
                          std::string_view onText) {
  return {EntryKind::kReadValue, &key, type, valueName, onText, {}};
}
constexpr Entry ReadKeyExists(const Key& key, std::string_view onText,
                              std::string_view alsoOnText = {}) {
  return {EntryKind::kReadKeyExists, &key, 0, {}, onText, alsoOnText};
}
inline constexpr Entry On{EntryKind::kOn, nullptr, 0, {}, {}, {}};
inline constexpr Entry Off{EntryKind::kOff, nullptr, 0, {}, {}, {}};
constexpr Entry Set(const Key& key, std::string_view valueName, reg::ValueType type, Data data) {
  return {EntryKind::kSet, &key, type, valueName, {}, {}, data};
}
constexpr Entry DeleteValue(const Key& key, std::string_view valueName) {
  return {EntryKind::kDeleteValue, &key, 0, valueName, {}, {}};
}
constexpr Entry DeleteKey(const Key& key) { return {EntryKind::kDeleteKey, &key, 0, {}, {}, {}}; }
constexpr Entry CreateKey(const Key& key) { return {EntryKind::kCreateKey, &key, 0, {}, {}, {}}; }

using PageEntries = std::span<const Entry>;

}  // namespace tweaks
