// The BIOS data of the local machine's management service (WMI): the
// instances of the class Win32_BIOS, with impersonation.
#pragma once

#include <vector>

#include "info/bios_info.h"

namespace info {

class WmiBiosSource final : public BiosSource {
 public:
  std::vector<BiosInstance> Instances() override;
};

}  // namespace info
