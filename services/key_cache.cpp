/*
 * Keeps each hive-and-path pair opened for reading in one map. A failed open is stored as an empty
 * key, so it is not tried again. The map's ordering ignores ASCII case.
 */
#include "services/key_cache.h"

#include <algorithm>

namespace reg {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool KeyCache::NoCaseLess::Less(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) {
                                        return static_cast<unsigned char>(Upper(x)) <
                                               static_cast<unsigned char>(Upper(y));
                                      });
}

const RegKey* KeyCache::Find(Hive hive, std::string_view path) {
  auto at = keys_.find(std::pair<Hive, std::string_view>(hive, path));
  if (at == keys_.end()) {
    std::string owned(path);
    RegKey key = Open(api_, HiveKey(hive), owned, access::kRead).key;
    at = keys_.emplace(std::pair<Hive, std::string>(hive, std::move(owned)), std::move(key)).first;
  }
  // An entry holding a failed open answers null, just as the single try did.
  return at->second ? &at->second : nullptr;
}

}  // namespace reg
