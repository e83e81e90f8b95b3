// The class of the one window the bare program shows.
#pragma once

namespace bench {

inline constexpr const char* kBareWindowClass = "DranwickBenchBare";

}  // namespace bench
