// The notation the tweak catalogue is written in. Each page is one constant
// array of entries: a tweak's heading (name, caption, operating-system label),
// its read side, then its "on" list and its "off" list of registry
// operations, in the order they run. One generic read and one generic write
// (procedure.h) carry out every tweak from these constants.
//
// Every page array is checked while it compiles (`WellFormedPage`): a page
// whose tweaks are not heading, read, On and its operations, Off and its
// operations fails the build, naming the fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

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

// The first line of a tweak: what its row shows.
struct Heading {
  std::string_view name;
  std::string_view caption;
  std::string_view osLabel;
};

// How a tweak tells whether it is on: a value read compared with its on-text,
// or whether a key exists ("True" when it does), compared with the on-text or
// a second accepted text.
struct ReadSide {
  const Key* key = nullptr;
  bool keyExists = false;
  std::string_view valueName;  // value reads only
  reg::ValueType type = 0;     // value reads only
  std::string_view onText;
  std::string_view alsoOnText;  // key-exists reads only; empty when none
};

// Starts the list of operations that switch the tweak on, or off.
enum class Branch : std::uint8_t { kOn, kOff };

enum class OperationKind : std::uint8_t { kSet, kDeleteValue, kDeleteKey, kCreateKey };

struct Operation {
  OperationKind kind;
  const Key* key = nullptr;
  std::string_view valueName;  // sets and value deletions
  reg::ValueType type = 0;     // sets
  Data data = 0;               // sets
};

using Entry = std::variant<Heading, ReadSide, Branch, Operation>;

constexpr Entry Tweak(std::string_view name, std::string_view caption, std::string_view osLabel) {
  return Heading{name, caption, osLabel};
}
constexpr Entry ReadValue(const Key& key, std::string_view valueName, reg::ValueType type,
                          std::string_view onText) {
  return ReadSide{&key, false, valueName, type, onText, {}};
}
constexpr Entry ReadKeyExists(const Key& key, std::string_view onText,
                              std::string_view alsoOnText = {}) {
  return ReadSide{&key, true, {}, 0, onText, alsoOnText};
}
inline constexpr Entry On = Branch::kOn;
inline constexpr Entry Off = Branch::kOff;
constexpr Entry Set(const Key& key, std::string_view valueName, reg::ValueType type, Data data) {
  return Operation{OperationKind::kSet, &key, valueName, type, data};
}
constexpr Entry DeleteValue(const Key& key, std::string_view valueName) {
  return Operation{OperationKind::kDeleteValue, &key, valueName, 0};
}
constexpr Entry DeleteKey(const Key& key) { return Operation{OperationKind::kDeleteKey, &key, {}}; }
constexpr Entry CreateKey(const Key& key) { return Operation{OperationKind::kCreateKey, &key, {}}; }

using PageEntries = std::span<const Entry>;

// A page as its category declares it: the tree node that shows it, its fill
// and apply procedures, and its tweaks.
struct PageTable {
  std::string_view treeText;
  std::string_view fillName;
  std::string_view applyName;
  PageEntries entries;
};

// ---- Checks made while the catalogue compiles ----
// A fault calls one of these functions, which are not constexpr: the compiler
// then stops with the function's name, which says what is wrong, and points at
// the page's static_assert.
namespace fault {
void TweakHeadingExpected();
void ReadSideExpected();
void OnListExpected();
void OffListExpected();
void OperationWithoutKey();
void SetWithoutType();
void ReadWithoutKey();
void ReadWithoutType();
void ReadWithoutOnText();
void EmptyName();
}  // namespace fault

namespace check {

constexpr bool IsOperation(const Entry& entry) { return std::holds_alternative<Operation>(entry); }
constexpr bool IsBranch(const Entry& entry, Branch branch) {
  const Branch* found = std::get_if<Branch>(&entry);
  return found && *found == branch;
}

// Skips a branch's run of operations, checking each; answers where it ends.
constexpr std::size_t SkipOperations(PageEntries entries, std::size_t at) {
  for (; at < entries.size() && IsOperation(entries[at]); ++at) {
    const Operation& op = std::get<Operation>(entries[at]);
    if (op.key == nullptr || op.key->path.empty()) fault::OperationWithoutKey();
    if (op.kind == OperationKind::kSet && op.type == 0) fault::SetWithoutType();
  }
  return at;
}

}  // namespace check

// Whether a page is a run of complete tweaks; answers its tweak count. Made
// to run while compiling: a fault stops the build.
consteval std::size_t CountTweaks(PageEntries entries) {
  std::size_t tweaks = 0;
  std::size_t at = 0;
  while (at < entries.size()) {
    const Heading* heading = std::get_if<Heading>(&entries[at]);
    if (heading == nullptr) fault::TweakHeadingExpected();
    if (heading->name.empty() || heading->caption.empty()) fault::EmptyName();
    if (++at >= entries.size()) fault::ReadSideExpected();
    const ReadSide* read = std::get_if<ReadSide>(&entries[at]);
    if (read == nullptr) fault::ReadSideExpected();
    if (read->key == nullptr || read->key->path.empty()) fault::ReadWithoutKey();
    if (!read->keyExists && read->type == 0) fault::ReadWithoutType();
    if (read->keyExists && read->onText.empty()) fault::ReadWithoutOnText();
    if (++at >= entries.size() || !check::IsBranch(entries[at], Branch::kOn))
      fault::OnListExpected();
    at = check::SkipOperations(entries, at + 1);
    if (at >= entries.size() || !check::IsBranch(entries[at], Branch::kOff))
      fault::OffListExpected();
    at = check::SkipOperations(entries, at + 1);
    ++tweaks;
  }
  return tweaks;
}

}  // namespace tweaks
