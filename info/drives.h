// The drives view's columns and rows, made from facts gathered elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "info/info_row.h"
#include "info/number_format.h"

namespace info {

inline constexpr std::uint64_t kMiB = 1048576;
inline constexpr std::uint64_t kGiB = 1073741824;

// A fixed drive whose sizes could be read.
struct DriveFacts {
  char letter = 'C';
  std::string volumeName;
  std::uint64_t totalBytes = 0;
  std::uint64_t freeBytes = 0;  // the space available to the user
};

// Volume, Type, Total Size, Free Space, Used Space.
using DriveRow = std::array<std::string, 5>;

// Five columns sharing the list's width, the last one 60 twips narrower.
std::array<InfoColumn, 5> DriveColumns(double listWidthTwips);

// A total or free size: in GB when the drive has at least 1 GiB free, in MB
// otherwise, so one drive shows both figures in the same unit.
std::string DriveSizeText(std::uint64_t bytes, std::uint64_t freeBytes,
                          const NumberSeparators& separators);
// The used space in KB below 1 MiB, in MB below 1 GiB, in GB from there on.
std::string UsedSpaceText(std::uint64_t bytes, const NumberSeparators& separators);

// One row per drive, then a separator row and the totals row.
std::vector<DriveRow> DriveRows(const std::vector<DriveFacts>& drives,
                                const NumberSeparators& separators);

}  // namespace info
