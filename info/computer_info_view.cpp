/*
 * Gathers the computer's facts from the registry's CurrentVersion values and the GetInfomation
 * helpers, then refills the computer view's list with the resulting rows. Drawing is paused for
 * the whole refill, and the facts are read only after the old rows and columns are gone.
 */
#include "info/info_views.h"

#include "info/info_list.h"
#include "info/platform_facts.h"
#include "services/get_infomation.h"

namespace info {

ComputerFacts GatherComputerFacts(reg::clsRegistry& registry) {
  constexpr const char* kCurrentVersion =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\";
  // The key path ends in a backslash, so each value name is simply appended to it.
  auto current = [&](const char* value) {
    return registry.ReadKey(kCurrentVersion + std::string(value));
  };

  GetInfomation facts;
  ComputerFacts computer;
  // GetTickCount counts milliseconds in 32 bits and wraps to zero after about 49.7 days, so the
  // shown up-time restarts then.
  computer.tickCount = GetTickCount();
  // The computer name arrives through an out parameter, unlike the other facts.
  facts.NameOfTheComputer(computer.computerName);
  computer.userName = facts.GetUSERNAME();
  computer.registeredOwner = current("RegisteredOwner");
  computer.buildLab = current("BuildLab");
  computer.csdVersion = current("CSDVersion");
  computer.productName = current("ProductName");
  computer.registeredOrganization = current("RegisteredOrganization");
  computer.sourcePath = current("SourcePath");
  computer.systemDrive = facts.GetSystemDrive();
  computer.windowsDirectory = facts.GetWinDir();
  computer.systemDirectory = facts.SystemDir();
  computer.tempDirectory = facts.TempDir();
  computer.language = facts.GetLanguage();
  return computer;
}

void computerinfolisting(HWND lstSysInfo, reg::clsRegistry& registry) {
  RedrawPause pause(lstSysInfo);
  ClearRows(lstSysInfo);
  SetColumns(lstSysInfo, kPropertyColumns);
  AddRows(lstSysInfo, ComputerInfoRows(GatherComputerFacts(registry)));
}

}  // namespace info
