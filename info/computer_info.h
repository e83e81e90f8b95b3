// The computer information view's rows, made from facts gathered elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "info/info_row.h"

namespace info {

struct ComputerFacts {
  std::uint32_t tickCount = 0;  // milliseconds since the system started
  std::string computerName;
  std::string userName;
  std::string registeredOwner;
  std::string buildLab;
  std::string csdVersion;
  std::string productName;
  std::string registeredOrganization;
  std::string sourcePath;
  std::string systemDrive;
  std::string windowsDirectory;
  std::string systemDirectory;
  std::string tempDirectory;
  std::string language;
};

// The tick count in whole minutes, a half going to the even neighbour, and
// " Minutes".
std::string UpTimeText(std::uint32_t tickCount);

std::vector<InfoRow> ComputerInfoRows(const ComputerFacts& facts);

}  // namespace info
