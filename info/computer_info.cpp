/*
 * Builds the computer view's label and value rows from gathered facts, formatting the tick count
 * as whole minutes and passing the other texts through in a fixed order.
 */
#include "info/computer_info.h"

#include "services/registry_text.h"

namespace info {

std::string UpTimeText(std::uint32_t tickCount) {
  constexpr std::uint32_t kMinute = 60000;
  std::uint32_t minutes = tickCount / kMinute;
  const std::uint32_t rest = tickCount % kMinute;
  // Rounds half to even: 90000 ms is 1 minute with 30000 left, an exact half on an odd count, so
  // it shows 2, while 150000 ms stays at 2. rest * 2 stays below 120000, so it cannot overflow.
  if (rest * 2 > kMinute || (rest * 2 == kMinute && minutes % 2 == 1)) ++minutes;
  return std::to_string(minutes) + " Minutes";
}

std::vector<InfoRow> ComputerInfoRows(const ComputerFacts& facts) {
  return {
      {"Computer Up-Time", UpTimeText(facts.tickCount)},
      {"Computer Name", reg::VBString(facts.computerName)},
      {"User Type", facts.userName},
      {"Current Username", facts.registeredOwner},
      {"Build Version", facts.buildLab},
      {"Service Pack", facts.csdVersion},
      {"Product Name", facts.productName},
      {"Registered Organization", facts.registeredOrganization},
      {"Source Path", facts.sourcePath},
      {"System Drive", facts.systemDrive},
      {"Windows Directory", facts.windowsDirectory},
      {"System Directory", facts.systemDirectory},
      {"Windows Temp Dir", facts.tempDirectory},
      {"Language", facts.language},
  };
}

}  // namespace info
