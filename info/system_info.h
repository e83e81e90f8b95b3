// The system information view's rows, made from facts gathered elsewhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "info/info_row.h"
#include "info/number_format.h"

namespace info {

struct DisplayMode {
  std::uint32_t width = 0, height = 0, bitsPerPixel = 0, frequency = 0;
};

// The platform's version record; all zero when it could not be read.
struct VersionFacts {
  std::uint32_t platformId = 0, major = 0, minor = 0;
};

struct SystemFacts {
  std::string processor;  // as stored, blanks and all
  std::string processorType;
  std::string processorCount;
  std::uint64_t totalPageFile = 0, availPageFile = 0;  // bytes
  std::uint64_t totalPhys = 0, availPhys = 0;          // bytes
  std::string printer;
  std::string programCount;
  std::string systemDrive;
  std::optional<DisplayMode> display;  // none: the display settings could not be read
  VersionFacts version;
};

// "16 Color", "256 Color", "High Color", "True Color", or empty for other depths.
std::string ColourDepthText(std::uint32_t bitsPerPixel);
// Width, height, colour depth and frequency in fixed-width fields.
std::string ScreenModeText(const std::optional<DisplayMode>& mode);
// "Windows NT 6.1", "Windows 98", ...; empty for a platform it does not know.
std::string OperatingSystemText(const VersionFacts& version);

std::vector<InfoRow> SystemInfoRows(const SystemFacts& facts, const NumberSeparators& separators);

}  // namespace info
