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

  // The key opened with read access, or null when it does not open. Key
  // names ignore case, so spellings that differ only in ASCII case share
  // one open key, as they name one key.
  const RegKey* Find(Hive hive, std::string_view path);

  // How many keys the walk has tried to open so far.
  std::size_t Tried() const { return keys_.size(); }

 private:
  // Orders by hive, then path without regard to ASCII case; looks up by
  // string_view so that a hit allocates nothing.
  struct NoCaseLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const std::pair<Hive, A>& a, const std::pair<Hive, B>& b) const {
      if (a.first != b.first) return a.first < b.first;
      return Less(a.second, b.second);
    }
    static bool Less(std::string_view a, std::string_view b);
  };

  RegistryApi& api_;
  std::map<std::pair<Hive, std::string>, RegKey, NoCaseLess> keys_;
};

}  // namespace reg
