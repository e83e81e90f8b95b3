// Keys opened for reading once and kept open for one walk over many values:
// a key that opens is opened once, a key that does not is tried once. The
// walk must not write, so what a key answered at first stays true.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "services/reg_key.h"

namespace reg {

class KeyCache {
 public:
  explicit KeyCache(RegistryApi& api) : api_(api) {}

  // The key opened with read access, or null when it does not open. Paths
  // are kept exactly as given: spellings that differ only in case are
  // opened once each, as the registry itself would be asked.
  const RegKey* Find(Hive hive, std::string_view path);

 private:
  RegistryApi& api_;
  std::map<std::pair<Hive, std::string>, RegKey, std::less<>> keys_;
};

}  // namespace reg
