/*
 * Refills the installed programs list with one row per program, display name then uninstall
 * command, keeping its columns as they are.
 */
#include "info/info_views.h"

#include "info/info_list.h"
#include "info/installed_programs.h"

namespace info {

void getAllKeys(HWND lv1, reg::RegistryApi& registry) {
  RedrawPause pause(lv1);
  ClearRows(lv1);
  for (const InstalledProgram& program : ReadInstalledPrograms(registry)) {
    const std::string cells[] = {program.displayName, program.uninstallString};
    AddRow(lv1, cells);
  }
}

}  // namespace info
