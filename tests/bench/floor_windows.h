// The classes of the windows the floor programs show, so the start-up
// benchmark can find them.
#pragma once

namespace bench {

inline constexpr const char* kBareWindowClass = "DranwickBenchBare";
inline constexpr const char* kSameWorkWindowClass = "DranwickBenchSameWork";

}  // namespace bench
