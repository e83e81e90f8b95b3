// The registry calls a hand-written caller would make for the catalogue's
// reads and writes, with every path, value name and stored byte worked out
// beforehand: the floor the generic read and write sides are measured against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "services/registry_api.h"
#include "tweaks/catalogue.h"
#include "tweaks/procedure.h"

namespace bench {

using TweakList = std::vector<const tweaks::TweakSpec*>;

// The wrapper fetches texts and binaries into a buffer of this size.
inline constexpr std::uint32_t kTextBuffer = 260;

// Open for reading, query into a buffer of `bufferSize` bytes, close. A
// bufferSize of 0 only opens and closes (a key-exists read).
struct RawRead {
  reg::Hive hive = 0;
  std::string path;
  std::string valueName;
  std::uint32_t bufferSize = 0;
};

enum class RawWriteKind {
  kSet,          // create (or open) for writing, set, close
  kCreateKey,    // create (or open) for writing, close
  kDeleteValue,  // open with all access, delete the value, close
  kDeleteKey,    // delete the key
};

struct RawWrite {
  RawWriteKind kind = RawWriteKind::kSet;
  reg::Hive hive = 0;
  std::string path;
  std::string valueName;
  reg::ValueType type = 0;
  std::vector<std::uint8_t> bytes;
};

// Every tweak of the catalogue, page by page.
TweakList CatalogueTweaks();

// One read per tweak, in order.
std::vector<RawRead> ReadsOf(const TweakList& tweaks);
// Every tweak's on list, then every tweak's off list, as the wrapper carries
// them out: an out-of-range number ends its list.
std::vector<RawWrite> WritesOf(const TweakList& tweaks);

// Through the registry interface. Reads answer the bytes fetched, so that the
// work cannot be optimised away; writes answer the calls refused.
std::uint64_t RunReads(reg::RegistryApi& api, const std::vector<RawRead>& reads);
std::size_t RunWrites(reg::RegistryApi& api, const std::vector<RawWrite>& writes);

// Through the generic sides: answers how many tweaks read on.
std::size_t ReadAll(tweaks::Procedure& procedure, const TweakList& tweaks);
// Writes every tweak `on`; answers how many were not fully applied.
std::size_t WriteAll(tweaks::Procedure& procedure, const TweakList& tweaks, bool on);
// Every tweak on, then every tweak off: the same calls as WritesOf.
std::size_t WriteOnAndOff(tweaks::Procedure& procedure, const TweakList& tweaks);

}  // namespace bench
