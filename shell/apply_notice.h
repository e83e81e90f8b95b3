// The message Apply ends with: the plain notice when every write went
// through, a warning naming the rows that did not, grouped by why.
#pragma once

#include <string>
#include <vector>

#include "tweaks/page_procedures.h"

namespace shell {

inline constexpr const char* kProductTitle = "Dranwick";
inline constexpr const char* kApplyNotice = "Please logoff or restart PC to take effect.";

struct ApplyNotice {
  std::string text;
  bool warning = false;
};

// Whether the program runs with an administrator's full rights: then a key
// the registry refused is one that Windows keeps even from administrators,
// and advice to get rights would be no help.
enum class Elevation { kNotElevated, kElevated };

// `refused` holds the rows not fully applied, each with what refused it; a
// row refused for two reasons is named under both.
ApplyNotice ComposeApplyNotice(const std::vector<tweaks::RefusedRow>& refused, Elevation elevation);

}  // namespace shell
