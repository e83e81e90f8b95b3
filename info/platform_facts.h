// What the views gather from the running system, before any list sees it.
#pragma once

#include <vector>

#include "info/computer_info.h"
#include "info/drives.h"
#include "info/processes.h"
#include "info/system_info.h"
#include "services/cls_registry.h"

namespace info {

SystemFacts GatherSystemFacts(reg::clsRegistry& registry);
// The fixed drives among A: to V: whose sizes can be read, in letter order.
std::vector<DriveFacts> FixedDrives();
// The processes of a fresh snapshot, in its order; none when it cannot be taken.
std::vector<ProcessFacts> RunningProcesses();
ComputerFacts GatherComputerFacts(reg::clsRegistry& registry);

}  // namespace info
