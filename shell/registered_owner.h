// The registered owner of the Windows installation, which the status bar and
// the about box show.
#pragma once

#include <string>

#include "services/cls_registry.h"

namespace shell {

// The owner's name; the empty text when it cannot be read.
std::string RegisteredOwner(reg::clsRegistry& registry);

}  // namespace shell
