// The BIOS view's rows, made from the BIOS instances a source answers. The
// source hides where the data come from, so the rows and the code tables can
// be checked against a fixture.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "info/info_row.h"

namespace info {

// One BIOS as the management service describes it. A property that could not
// be read or has no value is absent: its row shows an empty value.
struct BiosInstance {
  // The shown properties that have a value, by name, as text.
  std::map<std::string, std::string, std::less<>> properties;
  std::vector<std::string> biosVersion;
  std::vector<std::string> listOfLanguages;
  std::vector<std::optional<std::int64_t>> biosCharacteristics;
  std::optional<std::int64_t> softwareElementState;
};

class BiosSource {
 public:
  virtual ~BiosSource() = default;
  // Every BIOS of the machine, in the service's order; none when the service
  // cannot be reached.
  virtual std::vector<BiosInstance> Instances() = 0;
};

// The names of the properties shown as they are, in row order.
inline constexpr std::array<std::string_view, 16> kBiosTextProperties{
    "PrimaryBIOS",
    "Status",
    "Caption",
    "Description",
    "Name",
    "Manufacturer",
    "ReleaseDate",
    "SerialNumber",
    "SMBIOSBIOSVersion",
    "SMBIOSMajorVersion",
    "SMBIOSMinorVersion",
    "SMBIOSPresent",
    "SoftwareElementID",
    "Version",
    "InstallableLanguages",
    "CurrentLanguage",
};

// The texts of the two coded properties; empty for a code the table lacks.
std::string_view SoftwareElementStateText(std::optional<std::int64_t> code);
std::string_view BiosCharacteristicText(std::optional<std::int64_t> code);

// A block of rows per instance, one after the other.
std::vector<InfoRow> BiosRows(const std::vector<BiosInstance>& instances);

}  // namespace info
