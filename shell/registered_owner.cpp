/*
 * Reads the RegisteredOwner value under the local machine's Windows NT CurrentVersion key.
 */
#include "shell/registered_owner.h"

namespace shell {

std::string RegisteredOwner(reg::clsRegistry& registry) {
  return registry.ReadKey(
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\RegisteredOwner");
}

}  // namespace shell
