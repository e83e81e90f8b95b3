// The raw plans carried out with the advapi32 functions themselves, with no
// interface in between: the floor on the real registry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/bench/raw_plan.h"

namespace bench {

// RegOpenKeyExA, RegQueryValueExA, RegCloseKey per read; answers the bytes fetched.
std::uint64_t RunReadsWin32(const std::vector<RawRead>& reads);
// RegCreateKeyExA, RegSetValueExA, RegCloseKey per set (and the like for
// deletions); answers the calls refused.
std::size_t RunWritesWin32(const std::vector<RawWrite>& writes);

}  // namespace bench
