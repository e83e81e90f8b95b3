// The message Apply ends with: the plain notice when every write went
// through, a warning naming the rows that did not.
#pragma once

#include <string>
#include <vector>

namespace shell {

inline constexpr const char* kProductTitle = "Dranwick";
inline constexpr const char* kApplyNotice = "Please logoff or restart PC to take effect.";

struct ApplyNotice {
  std::string text;
  bool warning = false;
};

// `failedRows` holds the captions of the rows whose writes were refused.
ApplyNotice ComposeApplyNotice(const std::vector<std::string>& failedRows);

}  // namespace shell
