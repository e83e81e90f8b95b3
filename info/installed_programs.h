// The programs registered for uninstallation on the machine, read from the
// registry through the registry interface.
#pragma once

#include <string>
#include <vector>

#include "services/registry_api.h"

namespace info {

inline constexpr const char* kUninstallPath =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

struct InstalledProgram {
  std::string displayName;
  std::string uninstallString;

  bool operator==(const InstalledProgram&) const = default;
};

// One program per subkey of the Uninstall key under HKEY_LOCAL_MACHINE that
// has a "DisplayName" of at most 254 characters: first those of the 64-bit
// view, then those of the 32-bit view, where 32-bit programs register, each
// in the registry's order. A program without a readable "UninstallString"
// shows 255 blanks in its place. Keys open for reading only and are closed
// again; a view whose Uninstall key does not open gives no programs.
std::vector<InstalledProgram> ReadInstalledPrograms(reg::RegistryApi& registry);

}  // namespace info
