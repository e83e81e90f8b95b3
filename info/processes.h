// The running processes view's columns and rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "info/info_row.h"

namespace info {

struct ProcessFacts {
  std::string exeName;
  std::uint32_t id = 0;
};

// A row's key is "first" and its position: "first0", "first1", ...
struct ProcessRow {
  std::string key;
  std::string name;
  std::string id;

  bool operator==(const ProcessRow&) const = default;
};

inline constexpr std::array<InfoColumn, 2> kProcessColumns{{{"Processes", 4000}, {"ID", 5900}}};

// One row per process, in the snapshot's order.
std::vector<ProcessRow> ProcessRows(const std::vector<ProcessFacts>& processes);

}  // namespace info
