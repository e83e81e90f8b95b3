/*
 * Wraps the registry API in string-based calls for reading, writing and deleting values and keys.
 * Each method opens its key through Open with only the access it needs and works on the handle
 * while the OpenedKey lives. SetValue turns RegData into stored bytes before any open, and creates
 * the key when it does not open. ReadKey takes one full path naming root, key and value and
 * returns the value as text. GetValue and ValueText read into fixed buffers instead.
 */
#include "services/cls_registry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

#include "services/reg_key.h"

namespace reg {
namespace {

// Reads of text and binary values fetch into a buffer of this size; a value
// that does not fit reads as missing.
constexpr std::uint32_t kReadBuffer = 260;

// Text values carry their terminating NUL so no reader runs past the end.
std::vector<std::uint8_t> StoredBytes(ValueType valueType, const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  // Only the two string types get the NUL: "ab" stores 3 bytes as kSz but 2 as kBinary.
  if (valueType == type::kSz || valueType == type::kExpandSz) bytes.push_back(0);
  return bytes;
}

std::optional<Hive> RootByName(std::string_view name) {
  struct Root {
    std::string_view full, brief;
    Hive hive;
  };
  static constexpr std::array<Root, 4> kRoots{{
      {"HKEY_CLASSES_ROOT", "HKCR", hive::kClassesRoot},
      {"HKEY_CURRENT_USER", "HKCU", hive::kCurrentUser},
      {"HKEY_LOCAL_MACHINE", "HKLM", hive::kLocalMachine},
      {"HKEY_USERS", "HKU", hive::kUsers},
  }};
  // Uppercases only the given name, since the table is already uppercase, so "hklm" and
  // "Hkey_Users" both match.
  auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
  };
  for (const Root& root : kRoots)
    if (same(name, root.full) || same(name, root.brief)) return root.hive;
  // Roots outside the four, such as HKEY_CURRENT_CONFIG, give none.
  return std::nullopt;
}

}  // namespace

RegResult clsRegistry::SetValue(Hive hive, const std::string& keyPath, ValueType valueType,
                                const std::string& valueName, const RegData& data) {
  // Convert before touching the registry, so an out-of-range number leaves it as it was.
  std::vector<std::uint8_t> bytes;
  if (valueType == type::kDword) {
    const std::optional<std::int32_t> number = data.Dword();
    // A RegData with no DWORD form writes nothing, yet reports kSuccess.
    if (!number) return {status::kSuccess, true};
    const auto raw = static_cast<std::uint32_t>(*number);
    // Little-endian order: -2 becomes 0xFFFFFFFE and is stored as FE FF FF FF.
    bytes = {static_cast<std::uint8_t>(raw), static_cast<std::uint8_t>(raw >> 8),
             static_cast<std::uint8_t>(raw >> 16), static_cast<std::uint8_t>(raw >> 24)};
  } else {
    bytes = StoredBytes(valueType, data.Text());
  }

  OpenedKey opened = Open(api_, HiveKey(hive), keyPath, access::kWrite);
  if (!opened.key) {
    (void)CreateKey(hive, keyPath);
    opened = Open(api_, HiveKey(hive), keyPath, access::kWrite);
    if (!opened.key) return {opened.status};
  }
  // A type outside kSz..kDword writes nothing and returns the open's status.
  if (valueType < type::kSz || valueType > type::kDword) return {opened.status};
  return {api_.SetValue(opened.key.Handle(), valueName, valueType, bytes.data(),
                        static_cast<std::uint32_t>(bytes.size()))};
}

std::string clsRegistry::GetValue(Hive hive, const std::string& keyPath, ValueType valueType,
                                  const std::string& valueName) {
  // Read access is enough to read: a key the user may only read shows its real values.
  const OpenedKey opened = Open(api_, HiveKey(hive), keyPath, access::kRead);
  // A key that fails to open still goes to ValueText, as null, so the caller gets the text of a
  // buffer that was never filled.
  return ValueText(opened.key ? &opened.key : nullptr, valueType, valueName);
}

std::string clsRegistry::ValueText(const RegKey* key, ValueType valueType,
                                   const std::string& valueName) {
  if (valueType == type::kSz || valueType == type::kBinary) {
    std::array<std::uint8_t, kReadBuffer> buffer{};
    std::uint32_t size = kReadBuffer;
    // With no key, or with a failed query, the zero-filled buffer is what gets converted.
    if (key) (void)api_.QueryValue(key->Handle(), valueName, nullptr, buffer.data(), &size);
    // All 260 bytes go to VBString, not only the bytes the query wrote.
    return VBString(std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
  }
  if (valueType == type::kDword) {
    std::uint8_t buffer[4] = {};
    std::uint32_t size = sizeof buffer;
    if (key) (void)api_.QueryValue(key->Handle(), valueName, nullptr, buffer, &size);
    return SignedDecimal(buffer);
  }
  // Any other type gives an empty text.
  return {};
}

RegResult clsRegistry::CreateKey(Hive hive, const std::string& keyPath) {
  return {Create(api_, HiveKey(hive), keyPath, access::kWrite).status};
}

RegResult clsRegistry::DeleteValue(Hive hive, const std::string& keyPath,
                                   const std::string& valueName) {
  // One leading backslash is stripped, so "\Software\X" opens "Software\X".
  const std::string path = keyPath.starts_with('\\') ? keyPath.substr(1) : keyPath;
  const OpenedKey opened = Open(api_, HiveKey(hive), path, access::kAllAccess);
  if (!opened.key) return {opened.status};
  return {api_.DeleteValue(opened.key.Handle(), valueName)};
}

RegResult clsRegistry::DeleteKey(Hive hive, const std::string& keyPath) {
  // The path goes to the API as given, with no backslash stripped.
  return {api_.DeleteKey(HiveKey(hive), keyPath)};
}

bool clsRegistry::KeyExits(Hive hive, const std::string& keyPath) {
  return static_cast<bool>(Open(api_, HiveKey(hive), keyPath, access::kRead).key);
}

bool clsRegistry::HoldsSubkeys(Hive hive, const std::string& keyPath) {
  const OpenedKey opened = Open(api_, HiveKey(hive), keyPath, access::kRead);
  std::string first;
  // Success at index 0 means at least one subkey exists.
  return opened.key && api_.EnumKey(opened.key.Handle(), 0, first) == status::kSuccess;
}

std::string clsRegistry::ReadKey(std::string_view fullPath) {
  // The first backslash ends the root and the last starts the value name.
  // "HKEY_CURRENT_USER\Printers\DeviceOld" gives root HKEY_CURRENT_USER, key "Printers" and value
  // "DeviceOld". With a single backslash, both positions are equal and the key is the root itself.
  const std::size_t rootEnd = fullPath.find('\\');
  const std::size_t nameStart = fullPath.rfind('\\');
  // A path with no backslash at all has nothing to read.
  if (rootEnd == std::string_view::npos) return {};
  const std::optional<Hive> hive = RootByName(fullPath.substr(0, rootEnd));
  if (!hive) return {};
  const std::string keyPath(rootEnd == nameStart
                                ? std::string_view{}
                                : fullPath.substr(rootEnd + 1, nameStart - rootEnd - 1));
  const std::string valueName(fullPath.substr(nameStart + 1));

  const OpenedKey opened = Open(api_, HiveKey(*hive), keyPath, access::kRead);
  if (!opened.key) return {};
  ValueType stored = 0;
  std::uint32_t size = 0;
  // This first query only learns the stored size and type.
  if (api_.QueryValue(opened.key.Handle(), valueName, &stored, nullptr, &size) != status::kSuccess)
    return {};
  // The buffer holds at least 4 bytes, so the DWORD case always has room, even for a value
  // reported as empty.
  std::vector<std::uint8_t> bytes(std::max<std::uint32_t>(size, 4));
  // size is reset to the buffer's size, since the first query left the stored size in it.
  size = static_cast<std::uint32_t>(bytes.size());
  if (api_.QueryValue(opened.key.Handle(), valueName, &stored, bytes.data(), &size) !=
      status::kSuccess)
    return {};
  if (stored == type::kSz || stored == type::kExpandSz)
    return VBString(std::string_view(reinterpret_cast<const char*>(bytes.data()), size));
  // A DWORD counts only when exactly 4 bytes came back.
  if (stored == type::kDword && size == 4) {
    const std::uint8_t raw[4] = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return SignedDecimal(raw);
  }
  return {};  // binary, multi-string and other values have no text form
}

}  // namespace reg
