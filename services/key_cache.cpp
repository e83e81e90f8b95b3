#include "services/key_cache.h"

namespace reg {

const RegKey* KeyCache::Find(Hive hive, std::string_view path) {
  auto [at, added] = keys_.try_emplace({hive, std::string(path)});
  if (added) at->second = Open(api_, HiveKey(hive), at->first.second, access::kRead).key;
  return at->second ? &at->second : nullptr;
}

}  // namespace reg
