// The fills of the six information views. The main window shows and places
// a view's list first, then calls its fill with the list's handle.
#pragma once

#include <windows.h>

#include <string>

#include "info/bios_info.h"
#include "services/cls_registry.h"
#include "services/registry_api.h"

namespace info {

// Installed programs: the rows of `lv1` anew; its two columns stay.
void getAllKeys(HWND lv1, reg::RegistryApi& registry);

// System information: columns and rows of `lstSysIn` anew.
void systeminfolisting(HWND lstSysIn, reg::clsRegistry& registry);

// Drives: fills `lvwHD` only while `checkedCaption` is "0", then sets it to
// "1", so the list keeps the first fill's rows for the rest of the run.
void checkHDSpace(HWND lvwHD, std::string& checkedCaption);
void driveslisting(HWND lvwHD);

// BIOS: columns and rows of `lstBIOS` anew, from `source`.
void initBIOSList(HWND lstBIOS, BiosSource& source);

// Running processes: columns and rows of `lstProcesses` anew.
void processeslisting(HWND lstProcesses);

// Computer information: columns and rows of `lstSysInfo` anew.
void computerinfolisting(HWND lstSysInfo, reg::clsRegistry& registry);

}  // namespace info
