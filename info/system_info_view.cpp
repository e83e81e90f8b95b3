/*
 * Gathers the system facts from the registry, the environment and Win32 calls, then fills the
 * system information list with the rows SystemInfoRows makes of them. GatherSystemFacts does all
 * the reading; systeminfolisting only rebuilds the list control.
 */
#include "info/info_views.h"

#include "info/info_list.h"
#include "info/platform_facts.h"
#include "services/environment.h"

namespace info {
namespace {

MEMORYSTATUS MemoryStatus() {
  MEMORYSTATUS status{};
  // GlobalMemoryStatus expects dwLength to be set before the call.
  status.dwLength = sizeof status;
  GlobalMemoryStatus(&status);
  return status;
}

std::optional<DisplayMode> CurrentDisplayMode() {
  DEVMODEA mode{};
  // EnumDisplaySettingsA needs dmSize set. With a null device and ENUM_REGISTRY_SETTINGS, it
  // reports the default display's settings as stored in the registry.
  mode.dmSize = sizeof mode;
  if (!EnumDisplaySettingsA(nullptr, ENUM_REGISTRY_SETTINGS, &mode)) return std::nullopt;
  return DisplayMode{mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel,
                     mode.dmDisplayFrequency};
}

VersionFacts Version() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  // A failed read yields an all-zero record, which OperatingSystemText turns into an empty text.
  if (!GetVersionExA(&version)) return {};
  return {version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion};
}

}  // namespace

SystemFacts GatherSystemFacts(reg::clsRegistry& registry) {
  SystemFacts facts;
  const MEMORYSTATUS paging = MemoryStatus();
  // Each ReadKey path ends in a value name; the part before the last backslash is the key.
  facts.processor = registry.ReadKey(
      "HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0\\"
      "Processornamestring");
  facts.processorType = registry.ReadKey(
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\"
      "CurrentType");
  facts.processorCount = EnvironmentVariable("Number_Of_Processors");
  facts.totalPageFile = paging.dwTotalPageFile;
  facts.availPageFile = paging.dwAvailPageFile;
  // Physical memory comes from a second snapshot, taken after the paging figures were copied from
  // the first.
  const MEMORYSTATUS physical = MemoryStatus();
  facts.totalPhys = physical.dwTotalPhys;
  facts.availPhys = physical.dwAvailPhys;
  facts.printer = registry.ReadKey("HKEY_CURRENT_USER\\Printers\\DeviceOld");
  facts.programCount = registry.ReadKey("HKEY_CURRENT_USER\\SessionInformation\\ProgramCount");
  facts.systemDrive = EnvironmentVariable("SystemDrive");
  facts.display = CurrentDisplayMode();
  facts.version = Version();
  return facts;
}

void systeminfolisting(HWND lstSysIn, reg::clsRegistry& registry) {
  // The list is cleared and its columns are set before any row goes in, all while pause is alive.
  RedrawPause pause(lstSysIn);
  ClearRows(lstSysIn);
  SetColumns(lstSysIn, kPropertyColumns);
  AddRows(lstSysIn, SystemInfoRows(GatherSystemFacts(registry), UserSeparators()));
}

}  // namespace info
