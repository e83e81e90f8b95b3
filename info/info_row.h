// The rows and columns the information views put into their lists.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace info {

// One label and value row of the system, BIOS and computer views.
struct InfoRow {
  std::string label;
  std::string value;

  bool operator==(const InfoRow&) const = default;
};

struct InfoColumn {
  std::string_view title;
  double twips;
};

// The two columns of the label and value views.
inline constexpr std::array<InfoColumn, 2> kPropertyColumns{{{"Property", 4000}, {"Name", 5900}}};

}  // namespace info
