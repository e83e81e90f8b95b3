// The Windows category: its pages in catalogue order, each tweak with its
// read side and its on and off lists, exactly as the program writes them.
#include "tweaks/category_tables.h"

namespace tweaks {
namespace {

// clang-format off
// One tweak is four lines, its heading, its read and its two lists.

namespace windows {

// Per-user Control Panel\Desktop key of this page, used only by EnaCollSwitch for its CoolSwitch
// string value, whose on-text is "1". The same root and path are declared again as separate
// constants in other pages (menus_windows, appearance_display, icons_fonts, startup_shutdown), so
// editing this one moves none of the others.
constexpr Key K1{HKCU, "Control Panel\\Desktop"};
// Machine-wide CurrentVersion key holding the RegDone string that EnaWinUpdateWithReg reads
// against "1". caching_memory declares the same path with "Software" in mixed case; registry key
// names ignore case, so both constants name one key.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"};

// FillWindows, ApplyWindows: "Windows"
constexpr Entry kWindows[] = {
    Tweak("EnaCollSwitch", "Enable CoolSwitch Application Swapping using the Alt + TAB keys ", "All Windows"),
    ReadValue(K1, "CoolSwitch", kSz, "1"),
    On, Set(K1, "CoolSwitch", kSz, "1"),
    Off, Set(K1, "CoolSwitch", kSz, 0),
    Tweak("EnaWinUpdateWithReg", "Enable Windows Update Without Registration ", "Windows 98/Me/2000/XP"),
    ReadValue(K2, "RegDone", kSz, "1"),
    On, Set(K2, "RegDone", kSz, "1"),
    Off, Set(K2, "RegDone", kSz, 0),
};

}  // namespace windows

namespace accessories {

// Notepad settings key shared by two tweaks: EnaNoteWrdWrap writes fWrap, and
// EnaSaveChangToNotepad writes fSavePageSettings and fSaveWindowPositions. All three are DWORDs
// set to 1 on and 0 off, so each read text is "1".
constexpr Key K1{HKCU, "Software\\Microsoft\\Notepad"};
// Machine-wide System Agent key holding the EnableTrayIcon DWORD. The "!" inside the path is an
// ordinary character of the key name; only the doubled backslashes are escapes in this literal.
constexpr Key K2{HKLM, "Software\\Microsoft\\Plus!\\System Agent"};
// Per-user Tour applet key. RunCount is inverted against the usual pattern: on writes 0 and off
// writes 1, so the read text is "0" and a RunCount of 1 or more reads as off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Tour"};
// Machine-wide environment key under Session Manager. Both Device Manager tweaks store their flag
// as the strings "1" and "0", not as DWORDs, so the read compares text and the written values are
// text too.
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment"};
// Per-user policy System key used here only for DisableTaskMgr. registry_editor and scripts
// declare the same key with "SOFTWARE" in upper case; since key names ignore case, writes from any
// of the three pages land in one key.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// Per-user Telnet key for SmoothScroll. This is a different key from the Control Panel\Desktop
// SmoothScroll that appearance_display writes, so the two tweaks neither share a value nor affect
// each other.
constexpr Key K6{HKCU, "Software\\Microsoft\\Telnet"};

// FillAccessories, ApplyAccessories: "Accessories"
constexpr Entry kAccessories[] = {
    Tweak("EnaNoteWrdWrap", "Enable Notepad to use Word Wrap", "All Windows"),
    ReadValue(K1, "fWrap", kDword, "1"),
    On, Set(K1, "fWrap", kDword, 1),
    Off, Set(K1, "fWrap", kDword, 0),
    Tweak("EnaSchuTaskIcon", "Enable the Scheduled Tasks Icon", "Windows Me"),
    ReadValue(K2, "EnableTrayIcon", kDword, "1"),
    On, Set(K2, "EnableTrayIcon", kDword, 1),
    Off, Set(K2, "EnableTrayIcon", kDword, 0),
    Tweak("DisWinXPTour", "Disable the Windows XP Tour ", "Windows XP"),
    ReadValue(K3, "RunCount", kDword, "0"),
    On, Set(K3, "RunCount", kDword, 0),
    Off, Set(K3, "RunCount", kDword, 1),
    // Reads only the first of the two values it writes.
    Tweak("EnaSaveChangToNotepad", "Enable Save Changes to Notepad Configuration ", "All Windows"),
    ReadValue(K1, "fSavePageSettings", kDword, "1"),
    On, Set(K1, "fSavePageSettings", kDword, 1), Set(K1, "fSaveWindowPositions", kDword, 1),
    Off, Set(K1, "fSavePageSettings", kDword, 0), Set(K1, "fSaveWindowPositions", kDword, 0),
    Tweak("ShoDetailInfoDeMan", "Show Detailed Information in Device Manager", "Windows 2000/XP"),
    ReadValue(K4, "DEVMGR_SHOW_DETAILS", kSz, "1"),
    On, Set(K4, "DEVMGR_SHOW_DETAILS", kSz, "1"),
    Off, Set(K4, "DEVMGR_SHOW_DETAILS", kSz, "0"),
    Tweak("ShoHiddDevicesDM", "Show All Hidden Devices in Device Manager ", "Windows 2000/XP"),
    ReadValue(K4, "DEVMGR_SHOW_NONPRESENT_DEVICES", kSz, "1"),
    On, Set(K4, "DEVMGR_SHOW_NONPRESENT_DEVICES", kSz, "1"),
    Off, Set(K4, "DEVMGR_SHOW_NONPRESENT_DEVICES", kSz, "0"),
    Tweak("DisTaskMana", "Disable Task Manager", "Windows NT/2000/XP/VISTA"),
    ReadValue(K5, "DisableTaskMgr", kDword, "1"),
    On, Set(K5, "DisableTaskMgr", kDword, 1),
    Off, Set(K5, "DisableTaskMgr", kDword, 0),
    Tweak("UseSmooScroll", "Use Smooth Scrolling in Telnet ", "Windows 2000/XP"),
    ReadValue(K6, "SmoothScroll", kDword, "1"),
    On, Set(K6, "SmoothScroll", kDword, 1),
    Off, Set(K6, "SmoothScroll", kDword, 0),
};

}  // namespace accessories

namespace command_processor {

// Per-user WinOldApp policy key shared by DisMsDosCommPromp (Disabled) and DisMSDOSApp
// (NoRealMode). The two tweaks sit apart in the table but write distinct values here, both DWORD 1
// on and 0 off.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\WinOldApp"};
// Per-user Command Processor key, the busiest key on this page: six tweaks write CompletionChar,
// DisableUNCCheck, DefaultColor, PathCompletionChar, EnableExtensions and DelayedExpansion. Each
// off writes 0, and each read text is the decimal form of its on value, e.g. "8" for
// CompletionChar 8 or "6" for DefaultColor 6.
constexpr Key K2{HKCU, "Software\\Microsoft\\Command Processor"};
// Classes-root command key under Directory\shell. AddCommPrompFolder judges its state by whether
// this key exists rather than by its command text. On creates the key before writing its unnamed
// value (the empty value name), and off removes the key with whatever value it holds.
constexpr Key K3{HKCR, "Directory\\shell\\Command\\command"};
// Per-user Console key; QuickEdit is a DWORD with 1 on and 0 off.
constexpr Key K4{HKCU, "Console"};
// Per-user Software\Policies system key, a different tree from the CurrentVersion\Policies keys
// above; DisableCMD is written here as 1 on and 0 off.
constexpr Key K5{HKCU, "Software\\Policies\\Microsoft\\Windows\\System"};

// FillCommandProcessor, ApplyCommandProcessor: "Command Processor"
constexpr Entry kCommandProcessor[] = {
    Tweak("DisMsDosCommPromp", "Disable the MS-DOS Command Prompt", "Windows 95/98/Me"),
    ReadValue(K1, "Disabled", kDword, "1"),
    On, Set(K1, "Disabled", kDword, 1),
    Off, Set(K1, "Disabled", kDword, 0),
    Tweak("EnaCommdComple", "Enable Command Completion with Space Bar", "Windows NT/2000/XP"),
    ReadValue(K2, "CompletionChar", kDword, "8"),
    On, Set(K2, "CompletionChar", kDword, 8),
    Off, Set(K2, "CompletionChar", kDword, 0),
    Tweak("AllowUNCPaths", "Allow UNC Paths at the Command Prompt", "Windows NT/2000/XP"),
    ReadValue(K2, "DisableUNCCheck", kDword, "1"),
    On, Set(K2, "DisableUNCCheck", kDword, 1),
    Off, Set(K2, "DisableUNCCheck", kDword, 0),
    // The folder path is quoted so that characters such as & in a folder name are not run as commands.
    Tweak("AddCommPrompFolder", "Add Command Prompt Option to Every Folder ", "All Windows"),
    ReadKeyExists(K3, "True"),
    On, CreateKey(K3), Set(K3, "", kSz, "cmd.exe /k cd /d \"%1\""),
    Off, DeleteKey(K3),
    Tweak("ChanCommPrompColor", "Change the Command Prompt Colors, set to Yellow", "Windows NT/2000/XP"),
    ReadValue(K2, "DefaultColor", kDword, "6"),
    On, Set(K2, "DefaultColor", kDword, 6),
    Off, Set(K2, "DefaultColor", kDword, 0),
    Tweak("EnaDirCompletion", "Enable Directory Completion", "Windows 2000/XP"),
    ReadValue(K2, "PathCompletionChar", kDword, "8"),
    On, Set(K2, "PathCompletionChar", kDword, 8),
    Off, Set(K2, "PathCompletionChar", kDword, 0),
    Tweak("QuickEditComPmt", "Enable Quick Edit the Command Prompt ", "Windows NT/2000/XP"),
    ReadValue(K4, "QuickEdit", kDword, "1"),
    On, Set(K4, "QuickEdit", kDword, 1),
    Off, Set(K4, "QuickEdit", kDword, 0),
    Tweak("DisCommNBatchFiles", "Disable Command Prompt and Batch Files", "Windows 2000/XP"),
    ReadValue(K5, "DisableCMD", kDword, "1"),
    On, Set(K5, "DisableCMD", kDword, 1),
    Off, Set(K5, "DisableCMD", kDword, 0),
    Tweak("DisMSDOSApp", "Disable Single Mode MS-DOS Applications", "Windows 95/98/Me"),
    ReadValue(K1, "NoRealMode", kDword, "1"),
    On, Set(K1, "NoRealMode", kDword, 1),
    Off, Set(K1, "NoRealMode", kDword, 0),
    Tweak("DisCommProcessExt", "Disable Command Processor Extensions", "Windows 2000/XP"),
    ReadValue(K2, "EnableExtensions", kDword, "1"),
    On, Set(K2, "EnableExtensions", kDword, 1),
    Off, Set(K2, "EnableExtensions", kDword, 0),
    Tweak("EnaDelaEnvVarExp", "Enable Delayed Environment Variable Expansion", "Windows 2000/XP"),
    ReadValue(K2, "DelayedExpansion", kDword, "1"),
    On, Set(K2, "DelayedExpansion", kDword, 1),
    Off, Set(K2, "DelayedExpansion", kDword, 0),
};

}  // namespace command_processor

namespace dr_watson {

// Machine-wide AeDebug key. Its Auto value is a string, so on and off write the text "1" and "0"
// and the read compares that text.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\AeDebug"};
// Machine-wide DrWatson key used by six tweaks. DisSymbolDRWat is inverted (on writes DumpSymbols
// 0, off writes 1, read text "0"), while the other five write 1 on and 0 off.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\DrWatson"};

// FillDrWatson, ApplyDrWatson: "Dr Watson"
constexpr Entry kDrWatson[] = {
    Tweak("ChanBehaDRWat", "Changing the Behavior of the Dr Watson Utility ", "Windows NT/2000"),
    ReadValue(K1, "Auto", kSz, "1"),
    On, Set(K1, "Auto", kSz, "1"),
    Off, Set(K1, "Auto", kSz, "0"),
    Tweak("DisSymbolDRWat", "Disable Symbol Dumping in Dr Watson ", "Windows NT/2000/XP"),
    ReadValue(K2, "DumpSymbols", kDword, "0"),
    On, Set(K2, "DumpSymbols", kDword, 0),
    Off, Set(K2, "DumpSymbols", kDword, 1),
    Tweak("EnaThedDumpDRWat", "Enable Thread Dumping in Dr Watson ", "Windows NT/2000/XP"),
    ReadValue(K2, "DumpAllThreads", kDword, "1"),
    On, Set(K2, "DumpAllThreads", kDword, 1),
    Off, Set(K2, "DumpAllThreads", kDword, 0),
    Tweak("EnaPopUpAlert", "Enable Dr Watson Alerts Using Popups ", "Windows NT/2000/XP"),
    ReadValue(K2, "VisualNotification", kDword, "1"),
    On, Set(K2, "VisualNotification", kDword, 1),
    Off, Set(K2, "VisualNotification", kDword, 0),
    Tweak("EnaSouAlert", "Enable Dr Watson Alerts Using Sound ", "Windows NT/2000/XP"),
    ReadValue(K2, "SoundNotification", kDword, "1"),
    On, Set(K2, "SoundNotification", kDword, 1),
    Off, Set(K2, "SoundNotification", kDword, 0),
    Tweak("EnaCrashDump", "Enable Dr Watson Creates a Crash Dump ", "Windows NT/2000/XP"),
    ReadValue(K2, "CreateCrashDump", kDword, "1"),
    On, Set(K2, "CreateCrashDump", kDword, 1),
    Off, Set(K2, "CreateCrashDump", kDword, 0),
    Tweak("AppLogFile", "Append Log File Creation Method of Dr Watson ", "Windows NT/2000/XP"),
    ReadValue(K2, "AppendToLogFile", kDword, "1"),
    On, Set(K2, "AppendToLogFile", kDword, 1),
    Off, Set(K2, "AppendToLogFile", kDword, 0),
};

}  // namespace dr_watson

namespace registry_editor {

// Per-user policy System key, the same key as accessories K5 and scripts K3 despite the differing
// case. DisableRegistryTools is a DWORD with 1 on and 0 off.
constexpr Key K1{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};

// FillRegistryEditor, ApplyRegistryEditor: "Registry Editor"
constexpr Entry kRegistryEditor[] = {
    Tweak("DisRregtryTool", "Disable Registry Editing Tools", "All Windows"),
    ReadValue(K1, "DisableRegistryTools", kDword, "1"),
    On, Set(K1, "DisableRegistryTools", kDword, 1),
    Off, Set(K1, "DisableRegistryTools", kDword, 0),
};

}  // namespace registry_editor

namespace task_scheduler {

// Machine-wide SchedulingAgent key for the NotifyOnTaskMiss DWORD, 1 on and 0 off. Not the same
// thing as the SchedulingAgent value that K2 holds.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\SchedulingAgent"};
// Machine-wide RunServices key, touched only by DisTaskSchulr. Its off list is the only place that
// puts text into the SchedulingAgent value; on removes the value instead of writing it.
constexpr Key K2{HKLM, "Software\\Microsoft\\Windows\\CurrentVersion\\RunServices"};
// Per-user Task Scheduler policy key, spelled exactly as Windows must find it, used by six tweaks.
// Several value names contain spaces ("Disable Advanced", "Property Pages", "Allow Browse", "Task
// Creation", "Task Deletion") and must match byte for byte; every value is a DWORD with 1 on and 0
// off.
constexpr Key K3{HKCU, "Software\\Policies\\Microsoft\\Windows\\Task Scheduler5.0"};

// FillTaskScheduler, ApplyTaskScheduler: "Task Scheduler"
constexpr Entry kTaskScheduler[] = {
    Tweak("ReceNotiMissTask", "Receive Notification of Missed Tasks ", "All Windows"),
    ReadValue(K1, "NotifyOnTaskMiss", kDword, "1"),
    On, Set(K1, "NotifyOnTaskMiss", kDword, 1),
    Off, Set(K1, "NotifyOnTaskMiss", kDword, 0),
    // On deletes the value; a missing value reads as the on-text "".
    Tweak("DisTaskSchulr", "Disable Task Scheduler", "Windows 95/98/Me"),
    ReadValue(K2, "SchedulingAgent", kSz, ""),
    On, DeleteValue(K2, "SchedulingAgent"),
    Off, Set(K2, "SchedulingAgent", kSz, "mstask.exe"),
    Tweak("DisDragDropTaskSchl", "Disable Drag and Drop Task Scheduling ", "Windows 2000/Me/XP"),
    ReadValue(K3, "DragAndDrop", kDword, "1"),
    On, Set(K3, "DragAndDrop", kDword, 1),
    Off, Set(K3, "DragAndDrop", kDword, 0),
    Tweak("DisManuTaskCon", "Disable Manual Task Control ", "Windows 2000/Me/XP"),
    ReadValue(K3, "Execution", kDword, "1"),
    On, Set(K3, "Execution", kDword, 1),
    Off, Set(K3, "Execution", kDword, 0),
    Tweak("RemAdvanOption", "Remove Advanced Option from Task Scheduler Wizard ", "Windows 2000/Me/XP"),
    ReadValue(K3, "Disable Advanced", kDword, "1"),
    On, Set(K3, "Disable Advanced", kDword, 1),
    Off, Set(K3, "Disable Advanced", kDword, 0),
    Tweak("DisChanTaskPro", "Disable Changes to Task Properties", "Windows 2000/Me/XP"),
    ReadValue(K3, "Property Pages", kDword, "1"),
    On, Set(K3, "Property Pages", kDword, 1),
    Off, Set(K3, "Property Pages", kDword, 0),
    Tweak("DisChanTaskRunComm", "Disable Browse button in Task Scheduled Task Wizard", "Windows 2000/Me/XP"),
    ReadValue(K3, "Allow Browse", kDword, "1"),
    On, Set(K3, "Allow Browse", kDword, 1),
    Off, Set(K3, "Allow Browse", kDword, 0),
    // Reads only the first of the two values it writes.
    Tweak("RestTaskCreatnDel", "Restrict Task Creation and Deletion", "Windows 2000/Me/XP"),
    ReadValue(K3, "Task Creation", kDword, "1"),
    On, Set(K3, "Task Creation", kDword, 1), Set(K3, "Task Deletion", kDword, 1),
    Off, Set(K3, "Task Creation", kDword, 0), Set(K3, "Task Deletion", kDword, 0),
};

}  // namespace task_scheduler

namespace windows_installer {

// Machine-wide Installer policy key. DisableMSI writes 2 on rather than 1, so its read text is "2"
// and a stored 1 reads as off; EnableAdminTSRemote follows the plain 1/0 pattern.
constexpr Key K1{HKLM, "Software\\Policies\\Microsoft\\Windows\\Installer"};

// FillWindowsInstaller, ApplyWindowsInstaller: "Windows Installer"
constexpr Entry kWindowsInstaller[] = {
    Tweak("DisWinInstaller", "Disable Windows Installer", "All Windows"),
    ReadValue(K1, "DisableMSI", kDword, "2"),
    On, Set(K1, "DisableMSI", kDword, 2),
    Off, Set(K1, "DisableMSI", kDword, 0),
    Tweak("EnaRemotAdmin", "Enable Remote Administration of Windows Installer", "Windows 2000/XP"),
    ReadValue(K1, "EnableAdminTSRemote", kDword, "1"),
    On, Set(K1, "EnableAdminTSRemote", kDword, 1),
    Off, Set(K1, "EnableAdminTSRemote", kDword, 0),
};

}  // namespace windows_installer

namespace appearance_display {

// Per-user Explorer\Advanced key, used on this page only for ShowCompColor. Other pages declare
// the same path in their own constants, so each page's tweaks reach one shared key while their
// constants stay independent.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Per-user Control Panel\Desktop key. DisSmoothScroll is inverted: on writes SmoothScroll 0, off
// writes 1, and the read text is "0".
constexpr Key K2{HKCU, "Control Panel\\Desktop"};
// Per-user common dialog policy key holding NoBackButton, NoFileMRU and NoPlacesBar, each a DWORD
// with 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Comdlg32"};
// Machine-wide DirectDraw key shared by ten tweaks. Seven of them write 0 on and 1 off (read text
// "0"); EnablePrintScreen, ShowFrameRate and ForceNoSysLock write 1 on and 0 off. Whichever
// pattern, each read text is the decimal form of the value its on list writes.
constexpr Key K4{HKLM, "SOFTWARE\\Microsoft\\DirectDraw"};

// FillAppearanceDisplay, ApplyAppearanceDisplay: "Appearance and Display"
constexpr Entry kAppearanceDisplay[] = {
    Tweak("ShoCommFilesColr", "Show Compressed Files in an Alternate Color ", "Windows NT/2000/XP"),
    ReadValue(K1, "ShowCompColor", kDword, "1"),
    On, Set(K1, "ShowCompColor", kDword, 1),
    Off, Set(K1, "ShowCompColor", kDword, 0),
    Tweak("DisSmoothScroll", "Disable Windows Performs Smooth Scrolling ", "All Windows"),
    ReadValue(K2, "SmoothScroll", kDword, "0"),
    On, Set(K2, "SmoothScroll", kDword, 0),
    Off, Set(K2, "SmoothScroll", kDword, 1),
    Tweak("HideBackButtonDB", "Hides the back button from common dialog box", "Windows 2000/Me/XP"),
    ReadValue(K3, "NoBackButton", kDword, "1"),
    On, Set(K3, "NoBackButton", kDword, 1),
    Off, Set(K3, "NoBackButton", kDword, 0),
    Tweak("HideMRUDB", "Hides the most-recently-used (MRU) list from common dialog box", "Windows 2000/Me/XP"),
    ReadValue(K3, "NoFileMRU", kDword, "1"),
    On, Set(K3, "NoFileMRU", kDword, 1),
    Off, Set(K3, "NoFileMRU", kDword, 0),
    Tweak("HidePlacBarDB", "Hides the places bar from common dialog box", "Windows 2000/Me/XP"),
    ReadValue(K3, "NoPlacesBar", kDword, "1"),
    On, Set(K3, "NoPlacesBar", kDword, 1),
    Off, Set(K3, "NoPlacesBar", kDword, 0),
    Tweak("DisAGPsupp", "Disable AGP support ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "DisableAGPSupport", kDword, "0"),
    On, Set(K4, "DisableAGPSupport", kDword, 0),
    Off, Set(K4, "DisableAGPSupport", kDword, 1),
    Tweak("DisMMXExten", "Disable MMX processor extensions ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "DisableMMX", kDword, "0"),
    On, Set(K4, "DisableMMX", kDword, 0),
    Off, Set(K4, "DisableMMX", kDword, 1),
    Tweak("DisWiderSurfaSupp", "Disable Wider Surfaces support ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "DisableWiderSurfaces", kDword, "0"),
    On, Set(K4, "DisableWiderSurfaces", kDword, 0),
    Off, Set(K4, "DisableWiderSurfaces", kDword, 1),
    Tweak("DisDualHeadVDCard", "Disable dual-head video card debugging ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "DisableInactivate", kDword, "0"),
    On, Set(K4, "DisableInactivate", kDword, 0),
    Off, Set(K4, "DisableInactivate", kDword, 1),
    Tweak("EnaPritScreen", "Enable Print Screen capture ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "EnablePrintScreen", kDword, "1"),
    On, Set(K4, "EnablePrintScreen", kDword, 1),
    Off, Set(K4, "EnablePrintScreen", kDword, 0),
    Tweak("UseModXVdCard", "Use Mode-X for older video cards ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "ModeXOnly", kDword, "0"),
    On, Set(K4, "ModeXOnly", kDword, 0),
    Off, Set(K4, "ModeXOnly", kDword, 1),
    Tweak("DisFrameRate", "Display the frame rate (if supported)", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "ShowFrameRate", kDword, "1"),
    On, Set(K4, "ShowFrameRate", kDword, 1),
    Off, Set(K4, "ShowFrameRate", kDword, 0),
    Tweak("DisLongDureLock", "Disable long-duration locks on video memory ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "DisableNoSysLock", kDword, "0"),
    On, Set(K4, "DisableNoSysLock", kDword, 0),
    Off, Set(K4, "DisableNoSysLock", kDword, 1),
    Tweak("ForcLongDureLock", "Force use of long-duration locks on video memory ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "ForceNoSysLock", kDword, "1"),
    On, Set(K4, "ForceNoSysLock", kDword, 1),
    Off, Set(K4, "ForceNoSysLock", kDword, 0),
    Tweak("EnaSoftEmuLayr", "Enable software emulation layer for older video cards ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "EmulationOnly", kDword, "0"),
    On, Set(K4, "EmulationOnly", kDword, 0),
    Off, Set(K4, "EmulationOnly", kDword, 1),
};

}  // namespace appearance_display

namespace icons_fonts {

// Per-user WindowMetrics key with three string values: Shell Icon BPP ("24" on, "8" off),
// IconTitleWrap ("1"/"0") and Shell Icon Size ("16" on, "32" off). They hold numbers as text, so
// the read compares strings such as "24", not integers.
constexpr Key K1{HKCU, "Control Panel\\Desktop\\WindowMetrics"};
// Classes-root DefaultIcon key for the Paint.Picture class. The empty value name addresses the
// key's unnamed value in the read, the on write and the off delete alike.
constexpr Key K2{HKCR, "Paint.Picture\\DefaultIcon"};
// Per-user Control Panel\Desktop key for FontSmoothing as the string "2" on and "0" off.
// startup_shutdown's EnaFontSmothingWelScr reads and writes the same value in the same key with
// the same on-text, so switching either tweak changes what the other reads.
constexpr Key K3{HKCU, "Control Panel\\Desktop"};

// FillIconsFonts, ApplyIconsFonts: "Icons and Fonts"
constexpr Entry kIconsFonts[] = {
    Tweak("DisHigIcColr", "Display High Color Icons", "All Windows"),
    ReadValue(K1, "Shell Icon BPP", kSz, "24"),
    On, Set(K1, "Shell Icon BPP", kSz, "24"),
    Off, Set(K1, "Shell Icon BPP", kSz, "8"),
    Tweak("WrapIconTitle", "Wrap Icon Titles ", "All Windows"),
    ReadValue(K1, "IconTitleWrap", kSz, "1"),
    On, Set(K1, "IconTitleWrap", kSz, "1"),
    Off, Set(K1, "IconTitleWrap", kSz, "0"),
    // "%1" is stored literally; off deletes the unnamed value.
    Tweak("AutoVieThumbilBM", "Automatically View Thumbnails of Bitmap Files", "All Windows"),
    ReadValue(K2, "", kSz, "%1"),
    On, Set(K2, "", kSz, "%1"),
    Off, DeleteValue(K2, ""),
    Tweak("EnaFontSmoothing", "Enable Font Smoothing", "All Windows"),
    ReadValue(K3, "FontSmoothing", kSz, "2"),
    On, Set(K3, "FontSmoothing", kSz, "2"),
    Off, Set(K3, "FontSmoothing", kSz, "0"),
    Tweak("ChanSizDeskIcon", "Change the Size of Desktop Icons", "All Windows"),
    ReadValue(K1, "Shell Icon Size", kSz, "16"),
    On, Set(K1, "Shell Icon Size", kSz, "16"),
    Off, Set(K1, "Shell Icon Size", kSz, "32"),
};

}  // namespace icons_fonts

namespace menus_windows {

// Per-user Control Panel\Desktop key for three string values: DragFullWindows and
// MenuDropAlignment ("1" on, "0" off) and MinMaxClose, which is inverted ("0" on, "1" off).
constexpr Key K1{HKCU, "Control Panel\\Desktop"};
// Machine-wide Control\Update key. UpdateMode is inverted: on writes 0, off writes 1, and the read
// text is "0".
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Update"};
// Machine-wide Explorer\Advanced key, unlike the per-user copies of this path elsewhere;
// IntelliMenus holds the strings "Yes" or "No". win_explorer K10 names the same key with
// "SOFTWARE" in upper case.
constexpr Key K3{HKLM, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Per-user WindowMetrics key, the same path as icons_fonts K1. MinAnimate is inverted, "0" on and
// "1" off.
constexpr Key K4{HKCU, "Control Panel\\Desktop\\WindowMetrics"};

// FillMenusWindows, ApplyMenusWindows: "Menus and Windows"
constexpr Entry kMenusWindows[] = {
    Tweak("DisConMovWin", "Display the Contents of Moving Windows ", "All Windows"),
    ReadValue(K1, "DragFullWindows", kSz, "1"),
    On, Set(K1, "DragFullWindows", kSz, "1"),
    Off, Set(K1, "DragFullWindows", kSz, "0"),
    Tweak("AutoWinRef", "Automatic Window Refresh ", "Windows 95/98/Me"),
    ReadValue(K2, "UpdateMode", kDword, "0"),
    On, Set(K2, "UpdateMode", kDword, 0),
    Off, Set(K2, "UpdateMode", kDword, 1),
    Tweak("UsePersonMenu", "Use Personalized Menus", "Windows 2000/Me/XP"),
    ReadValue(K3, "IntelliMenus", kSz, "Yes"),
    On, Set(K3, "IntelliMenus", kSz, "Yes"),
    Off, Set(K3, "IntelliMenus", kSz, "No"),
    Tweak("ChanAlinDropDon", "Change the Alignment of Drop-Down Menus ", "All Windows"),
    ReadValue(K1, "MenuDropAlignment", kSz, "1"),
    On, Set(K1, "MenuDropAlignment", kSz, "1"),
    Off, Set(K1, "MenuDropAlignment", kSz, "0"),
    Tweak("RemMinMaxCloseTip", "Remove the Minimize, Maximize and Close Tooltips ", "All Windows"),
    ReadValue(K1, "MinMaxClose", kSz, "0"),
    On, Set(K1, "MinMaxClose", kSz, "0"),
    Off, Set(K1, "MinMaxClose", kSz, "1"),
    Tweak("DisWinAnimaFun", "Disable Windows Animation Function", "All Windows"),
    ReadValue(K4, "MinAnimate", kSz, "0"),
    On, Set(K4, "MinAnimate", kSz, "0"),
    Off, Set(K4, "MinAnimate", kSz, "1"),
};

}  // namespace menus_windows

namespace win_desktop {

// Per-user Explorer policy key shared by ForWinClassDesk (ClassicShell) and HidIEIconDesk
// (NoInternetIcon), both DWORD 1 on and 0 off.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Per-user NonEnum policy key whose value is named by a braced identifier string.
// win_start_menu_taskbar K1 names the same key, and RemMyComDeskStartM reads and writes the same
// value name with the same on-text, so the two tweaks show the same state and each one's on or off
// changes the other.
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\NonEnum"};
// Per-user Control Panel\Desktop key, where PaintDesktopVersion is written as a DWORD, unlike the
// string values other pages keep in this key.
constexpr Key K3{HKCU, "Control Panel\\Desktop"};
// Classes-root CLSID key named by a braced identifier. On writes LocalizedString as an expandable
// string before setting the marker; off deletes LocalizedString but sets the marker to 0 rather
// than deleting it, so after off the marker still exists and reads as 0.
constexpr Key K4{HKCR, "CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}"};
// Per-user Explorer key for DesktopProcess, a DWORD with 1 on and 0 off.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer"};
// Per-user Explorer\Advanced key for ShowInfoTip, a DWORD with 1 on and 0 off.
constexpr Key K6{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Per-user CleanupWiz key under Explorer\Desktop; NoRun is a DWORD with 1 on and 0 off.
constexpr Key K7{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Desktop\\CleanupWiz"};
// Classes-root command key for a desktop background menu entry. The read compares the unnamed
// value with the full command text, so any other text in it does not match the on-text. On creates
// the key first, then writes that text; off deletes only this command key, leaving its "Control
// Panel" parent under shell in place.
constexpr Key K8{HKCR, "Directory\\Background\\shell\\Control Panel\\command"};
// Classes-root Delete verb key under the Shell key of a braced-identifier CLSID. Its unnamed value
// "Delete" is what DisDelRecycle reads to decide its state.
constexpr Key K9{HKCR, "CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\Shell\\Delete"};
// Command subkey below K9. On creates this deepest key before writing K9's unnamed value and then
// this key's own unnamed value "rundll32.exe".
constexpr Key K10{HKCR, "CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\Shell\\Delete\\command"};
// Shell key that is the parent of K9 and K10, named only by DisDelRecycle's off list; on never
// writes a value here directly.
constexpr Key K11{HKCR, "CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\Shell"};

// FillWinDesktop, ApplyWinDesktop: "Desktop"
constexpr Entry kWinDesktop[] = {
    Tweak("ForWinClassDesk", "Force Windows to Use the Classic Desktop", "Windows 95/98/Me/NT/2000"),
    ReadValue(K1, "ClassicShell", kDword, "1"),
    On, Set(K1, "ClassicShell", kDword, 1),
    Off, Set(K1, "ClassicShell", kDword, 0),
    Tweak("RemMyComDesknStart", "Remove My Computer from the Desktop and Start Menu", "Windows 2000/Me/XP"),
    ReadValue(K2, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}", kDword, "1"),
    On, Set(K2, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}", kDword, 1),
    Off, Set(K2, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}", kDword, 0),
    Tweak("ShowWinVerDesk", "Show Windows Version on Desktop", "All Windows"),
    ReadValue(K3, "PaintDesktopVersion", kDword, "1"),
    On, Set(K3, "PaintDesktopVersion", kDword, 1),
    Off, Set(K3, "PaintDesktopVersion", kDword, 0),
    // Reads the marker value "abc"; the %...% text is stored unexpanded.
    Tweak("ShoUsernCompNameDesk", "Show User and Computer Name on Desktop", "All Windows"),
    ReadValue(K4, "abc", kDword, "1"),
    On, Set(K4, "LocalizedString", kExpandSz, "%USERNAME% on %COMPUTERNAME%"), Set(K4, "abc", kDword, 1),
    Off, DeleteValue(K4, "LocalizedString"), Set(K4, "abc", kDword, 0),
    Tweak("LanWinDeskSepProc", "Launch Windows Desktop in a Separate Process ", "Windows 98/Me/2000/XP"),
    ReadValue(K5, "DesktopProcess", kDword, "1"),
    On, Set(K5, "DesktopProcess", kDword, 1),
    Off, Set(K5, "DesktopProcess", kDword, 0),
    Tweak("ShoPopUpDecpExpnDesk", "Show Pop-up Descriptions for Explorer and Desktop Items ", "All Windows"),
    ReadValue(K6, "ShowInfoTip", kDword, "1"),
    On, Set(K6, "ShowInfoTip", kDword, 1),
    Off, Set(K6, "ShowInfoTip", kDword, 0),
    Tweak("DisDeskClnWizard", "Disable Desktop Cleanup Wizard", "Windows XP"),
    ReadValue(K7, "NoRun", kDword, "1"),
    On, Set(K7, "NoRun", kDword, 1),
    Off, Set(K7, "NoRun", kDword, 0),
    Tweak("HidIEIconDesk", "Hide the Internet Explorer Icon ", "All Windows"),
    ReadValue(K1, "NoInternetIcon", kDword, "1"),
    On, Set(K1, "NoInternetIcon", kDword, 1),
    Off, Set(K1, "NoInternetIcon", kDword, 0),
    Tweak("DisCtrlPanelDesktop", "Add Control Panel to the Desktop Right-Click Menu", "Windows VISTA"),
    ReadValue(K8, "", kSz, "rundll32.exe shell32.dll,Control_RunDLL"),
    On, CreateKey(K8), Set(K8, "", kSz, "rundll32.exe shell32.dll,Control_RunDLL"),
    Off, DeleteKey(K8),
    // Off deletes the parent "Shell" key, which keeps subkeys once on has run.
    Tweak("DisDelRecycle", "Disable Deletion of the Recycle Bin from Desktop", "Windows VISTA"),
    ReadValue(K9, "", kSz, "Delete"),
    On, CreateKey(K10), Set(K9, "", kSz, "Delete"), Set(K10, "", kSz, "rundll32.exe"),
    Off, DeleteKey(K11),
};

}  // namespace win_desktop

namespace win_explorer {

// Machine-wide ContentIndex key for FilterFilesWithUnknownExtensions, a DWORD with 1 on and 0 off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\ContentIndex"};
// Per-user CabinetState key. "Use Search Asst" holds lower-case "no" on and "yes" off, and the
// read text is "no".
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CabinetState"};
// Per-user Directory UI policy key; EnableFilter is a DWORD with 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Policies\\Microsoft\\Windows\\Directory UI"};
// Per-user Explorer policy key shared by NoShellSearchButton, NoGoTo and NoSharedDocuments, each 1
// on and 0 off.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Per-user Explorer key holding the five search defaults CaseSensitive, IncludeSubFolders,
// SearchHidden, SearchSlowFiles and SearchSystemDirs; each tweak sets one DWORD to 1 on and 0 off
// and reads it against "1".
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer"};
// Per-user Explorer\Advanced key in mixed case. PersistBrowsers and ShowSuperHidden use it
// throughout, and five more tweaks use it only for their off write while reading and writing on
// through K11, which is the same key.
constexpr Key K6{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Classes-root Move To context menu handler key. State comes from the key existing, so a key
// present with any other unnamed value still reads as on; on creates it and sets the unnamed value
// to a braced identifier, and off deletes it.
constexpr Key K7{HKCR, "AllFilesystemObjects\\shellex\\ContextMenuHandlers\\Move To"};
// Classes-root Copy To handler key, handled exactly like K7: existence decides the state, on
// creates it with a braced identifier as its unnamed value, off deletes it.
constexpr Key K8{HKCR, "AllFilesystemObjects\\shellex\\ContextMenuHandlers\\Copy To"};
// Per-user AutoComplete key; "Append Completion" holds lower-case "yes" on and "no" off.
constexpr Key K9{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\AutoComplete"};
// Machine-wide Explorer\Advanced key in upper case, the same key as menus_windows K3.
// EncryptionContextMenu is a DWORD with 1 on and 0 off, so it affects every user rather than one.
constexpr Key K10{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Per-user Explorer\Advanced key in upper case, the same key as K6. Five tweaks read and write on
// here; ShoHiddFolnFiles is the odd one, writing Hidden 2 on off instead of 0, so its off leaves a
// value that reads neither "1" nor 0.
constexpr Key K11{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Classes-root Send To handler key used by two tweaks. ShowSendToFolder judges by existence and
// deletes the key on off; DisSendToFeature reads the unnamed value. Writing the empty string on
// DisSendToFeature keeps the key in place, so ShowSendToFolder still reads as on afterwards.
constexpr Key K12{HKCR, "AllFilesystemObjects\\shellex\\ContextMenuHandlers\\Send To"};
// Classes-root command key under Drive\shell\runas. Its unnamed value holds "defrag %1 -v", with
// "%1" kept as literal text in both the write and the read.
constexpr Key K13{HKCR, "Drive\\shell\\runas\\command"};
// Drive\shell\runas key, parent of K13. On writes its unnamed value "Defragment" after K13 has
// been created, and the off list names this key rather than K13.
constexpr Key K14{HKCR, "Drive\\shell\\runas"};

// FillWinExplorer, ApplyWinExplorer: "Explorer"
constexpr Entry kWinExplorer[] = {
    Tweak("SearchAlltypes", "Search for All File Types", "Windows XP"),
    ReadValue(K1, "FilterFilesWithUnknownExtensions", kDword, "1"),
    On, Set(K1, "FilterFilesWithUnknownExtensions", kDword, 1),
    Off, Set(K1, "FilterFilesWithUnknownExtensions", kDword, 0),
    Tweak("UseClassSearch", "Disable Classic Search in Explorer", "Windows XP"),
    ReadValue(K2, "Use Search Asst", kSz, "no"),
    On, Set(K2, "Use Search Asst", kSz, "no"),
    Off, Set(K2, "Use Search Asst", kSz, "yes"),
    Tweak("ShoFilterActiDirSearch", "Show Filter in Active Directory Search Results", "Windows 2000/XP"),
    ReadValue(K3, "EnableFilter", kDword, "1"),
    On, Set(K3, "EnableFilter", kDword, 1),
    Off, Set(K3, "EnableFilter", kDword, 0),
    Tweak("HidSearchButtnExpToolbar", "Hide the Search Button on the Explorer Toolbar", "Windows 2000/XP"),
    ReadValue(K4, "NoShellSearchButton", kDword, "1"),
    On, Set(K4, "NoShellSearchButton", kDword, 1),
    Off, Set(K4, "NoShellSearchButton", kDword, 0),
    Tweak("ChanDSeachCaseSen", "Change Default Search Options for Case sensitive item ", "All Windows"),
    ReadValue(K5, "CaseSensitive", kDword, "1"),
    On, Set(K5, "CaseSensitive", kDword, 1),
    Off, Set(K5, "CaseSensitive", kDword, 0),
    Tweak("ChanDSerchSubFol", "Change Default Search Options for Search subfolders item ", "All Windows"),
    ReadValue(K5, "IncludeSubFolders", kDword, "1"),
    On, Set(K5, "IncludeSubFolders", kDword, 1),
    Off, Set(K5, "IncludeSubFolders", kDword, 0),
    Tweak("ChanDSerchHidFilFol", "Change Default Search Options for Search hidden files and folders item", "All Windows"),
    ReadValue(K5, "SearchHidden", kDword, "1"),
    On, Set(K5, "SearchHidden", kDword, 1),
    Off, Set(K5, "SearchHidden", kDword, 0),
    Tweak("ChanDSerchTapBackup", "Change Default Search Options for Search tape backup ", "All Windows"),
    ReadValue(K5, "SearchSlowFiles", kDword, "1"),
    On, Set(K5, "SearchSlowFiles", kDword, 1),
    Off, Set(K5, "SearchSlowFiles", kDword, 0),
    Tweak("ChanDSerchSysFolder", "Change Default Search Options for Search system folders ", "All Windows"),
    ReadValue(K5, "SearchSystemDirs", kDword, "1"),
    On, Set(K5, "SearchSystemDirs", kDword, 1),
    Off, Set(K5, "SearchSystemDirs", kDword, 0),
    Tweak("RemGOTOExpMenu", "Remove GoTo Option on Explorer Menu", "Windows NT/2000"),
    ReadValue(K4, "NoGoTo", kDword, "1"),
    On, Set(K4, "NoGoTo", kDword, 1),
    Off, Set(K4, "NoGoTo", kDword, 0),
    Tweak("RestFoldWinStartup", "Restore Folder Windows at Startup", "Windows XP"),
    ReadValue(K6, "PersistBrowsers", kDword, "1"),
    On, Set(K6, "PersistBrowsers", kDword, 1),
    Off, Set(K6, "PersistBrowsers", kDword, 0),
    Tweak("RemSharDocMYComp", "Remove Shared Documents from My Computer", "Windows XP"),
    ReadValue(K4, "NoSharedDocuments", kDword, "1"),
    On, Set(K4, "NoSharedDocuments", kDword, 1),
    Off, Set(K4, "NoSharedDocuments", kDword, 0),
    Tweak("AddMoveFolder", "Add a Menu Option to 'Move a Folder'", "All Windows"),
    ReadKeyExists(K7, "True"),
    On, CreateKey(K7), Set(K7, "", kSz, "{C2FBB631-2971-11d1-A18C-00C04FD75D13}"),
    Off, DeleteKey(K7),
    Tweak("AddCopyFolder", "Add a Menu Option to 'Copy a Folder'", "All Windows"),
    ReadKeyExists(K8, "True"),
    On, CreateKey(K8), Set(K8, "", kSz, "{C2FBB630-2971-11d1-A18C-00C04FD75D13}"),
    Off, DeleteKey(K8),
    Tweak("ChanAutoCompMode", "Enable Auto Complete Mode", "All Windows"),
    ReadValue(K9, "Append Completion", kSz, "yes"),
    On, Set(K9, "Append Completion", kSz, "yes"),
    Off, Set(K9, "Append Completion", kSz, "no"),
    Tweak("ShoHiddOSFiles", "Show Hidden Operating System Files", "All Windows"),
    ReadValue(K6, "ShowSuperHidden", kDword, "1"),
    On, Set(K6, "ShowSuperHidden", kDword, 1),
    Off, Set(K6, "ShowSuperHidden", kDword, 0),
    Tweak("ShoEncryCommStartMenu", "Show Encryption Commands on the Shortcut Menu ", "Windows 2000/XP"),
    ReadValue(K10, "EncryptionContextMenu", kDword, "1"),
    On, Set(K10, "EncryptionContextMenu", kDword, 1),
    Off, Set(K10, "EncryptionContextMenu", kDword, 0),
    // Off names the key in another case, the same key.
    Tweak("LaunFolWinSepProcess", "Launch Folder Windows in a Separate Process ", "All Windows"),
    ReadValue(K11, "SeparateProcess", kDword, "1"),
    On, Set(K11, "SeparateProcess", kDword, 1),
    Off, Set(K6, "SeparateProcess", kDword, 0),
    // Off names the key in another case, the same key.
    Tweak("AutoExpFolderExp", "Automatically Expand Folders in Explorer", "All Windows"),
    ReadValue(K11, "FriendlyTree", kDword, "1"),
    On, Set(K11, "FriendlyTree", kDword, 1),
    Off, Set(K6, "FriendlyTree", kDword, 0),
    // Same key as DisSendToFeature, which is applied after it.
    Tweak("ShowSendToFolder", "Show 'Send to' Context Menu on folders", "All Windows"),
    ReadKeyExists(K12, "True"),
    On, CreateKey(K12), Set(K12, "", kSz, "{7BA4C740-9E81-11CF-99D3-00AA004AE837}"),
    Off, DeleteKey(K12),
    // Off names the key in another case, the same key.
    Tweak("DisThumbnilCach", "Disable the Thumbnail Cache", "Windows XP"),
    ReadValue(K11, "DisableThumbnailCache", kDword, "1"),
    On, Set(K11, "DisableThumbnailCache", kDword, 1),
    Off, Set(K6, "DisableThumbnailCache", kDword, 0),
    // Off names the key in another case, the same key.
    Tweak("ShowAtribColumnExp", "Show Attributes Column in Explorer ", "Windows 98/Me/2000/XP"),
    ReadValue(K11, "ShowAttribCol", kDword, "1"),
    On, Set(K11, "ShowAttribCol", kDword, 1),
    Off, Set(K6, "ShowAttribCol", kDword, 0),
    // Off names the key in another case, the same key.
    Tweak("ShoHiddFolnFiles", "Show Hidden Folders and Files", "All Windows"),
    ReadValue(K11, "Hidden", kDword, "1"),
    On, Set(K11, "Hidden", kDword, 1),
    Off, Set(K6, "Hidden", kDword, 2),
    // Reads the value its on list sets last; off deletes the parent key, which is refused while "command" is below it.
    Tweak("AddDefragRightClick", "Add Defragment option to the Right-Click Menu for a Drive", "Windows VISTA"),
    ReadValue(K13, "", kSz, "defrag %1 -v"),
    On, CreateKey(K13), Set(K14, "", kSz, "Defragment"), Set(K13, "", kSz, "defrag %1 -v"),
    Off, DeleteKey(K14),
    // Same key as ShowSendToFolder; a missing value reads as on.
    Tweak("DisSendToFeature", "Disable the 'Send To' Folder on the Windows Explorer Context Menu", "Windows VISTA"),
    ReadValue(K12, "", kSz, ""),
    On, Set(K12, "", kSz, ""),
    Off, Set(K12, "", kSz, "{7BA4C740-9E81-11CF-99D3-00AA004AE837}"),
};

}  // namespace win_explorer

namespace file_system {

// Per-user Explorer policy key for NoRecycleFiles, the same key as K6, which differs only in the
// case of "SOFTWARE".
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Machine-wide Explorer key for UseSystemForSystemFolders, a DWORD with 1 on and 0 off.
constexpr Key K2{HKLM, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer"};
// Machine-wide Lsa key. ForceGuest is inverted: on writes 0, off writes 1, and the read text is
// "0".
constexpr Key K3{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Lsa"};
// Machine-wide Memory Management key for DisablePagedPoolHint. startup_shutdown K1 and win_systems
// K12 name the same key; caching_memory K1 does not, because of the blank inside its path.
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management"};
// Per-user Explorer\Advanced key for DontPrettyPath, a DWORD with 1 on and 0 off.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Per-user Explorer policy key in upper case, the same key as K1; ForceCopyAclwithFile and
// CDRAutoRun are both 1 on and 0 off.
constexpr Key K6{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Machine-wide EFS key; EfsConfiguration is a DWORD with 1 on and 0 off.
constexpr Key K7{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\EFS"};
// Machine-wide FileSystem key for NtfsDisableLastAccessUpdate, the same key as files_shortcuts K1
// and K4 and caching_memory K3 whatever their case.
constexpr Key K8{HKLM, "SYSTEM\\CurrentControlSet\\Control\\FileSystem"};
// Machine-wide BitBucket key; NukeOnDelete is a DWORD with 1 on and 0 off.
constexpr Key K9{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\BitBucket"};

// FillFileSystem, ApplyFileSystem: "File System"
constexpr Entry kFileSystem[] = {
    Tweak("DoNotMovDeleFileRecyle", "Do Not Move Deleted Files to the Recycle Bin ", "Windows XP"),
    ReadValue(K1, "NoRecycleFiles", kDword, "1"),
    On, Set(K1, "NoRecycleFiles", kDword, 1),
    Off, Set(K1, "NoRecycleFiles", kDword, 0),
    Tweak("ChaFileAtriSysFol", "Change the File Attribute for System Folders ", "Windows 95/98/Me/NT/2000"),
    ReadValue(K2, "UseSystemForSystemFolders", kDword, "1"),
    On, Set(K2, "UseSystemForSystemFolders", kDword, 1),
    Off, Set(K2, "UseSystemForSystemFolders", kDword, 0),
    Tweak("EnaAdvanFilSysnSec", "Enable Advanced File System and Sharing Security", "Windows XP Professional"),
    ReadValue(K3, "ForceGuest", kDword, "0"),
    On, Set(K3, "ForceGuest", kDword, 0),
    Off, Set(K3, "ForceGuest", kDword, 1),
    Tweak("ResolWinNTFailLargeFile", "Resolve Windows NT Failure to Open Large Files ", "Windows NT"),
    ReadValue(K4, "DisablePagedPoolHint", kDword, "1"),
    On, Set(K4, "DisablePagedPoolHint", kDword, 1),
    Off, Set(K4, "DisablePagedPoolHint", kDword, 0),
    Tweak("ShoFilenFolNameCorrCase", "Show File and Folder Names Using the Correct Case ", "Windows 95/98/Me/2000/XP"),
    ReadValue(K5, "DontPrettyPath", kDword, "1"),
    On, Set(K5, "DontPrettyPath", kDword, 1),
    Off, Set(K5, "DontPrettyPath", kDword, 0),
    Tweak("ChanCopMovNTFSperm", "Change Copy and Move NTFS Permissions ", "Windows NT/2000/XP"),
    ReadValue(K6, "ForceCopyAclwithFile", kDword, "1"),
    On, Set(K6, "ForceCopyAclwithFile", kDword, 1),
    Off, Set(K6, "ForceCopyAclwithFile", kDword, 0),
    Tweak("AutoStartCDRnDVDR", "Automatically Start CD-R and DVD-R Disks", "All Windows"),
    ReadValue(K6, "CDRAutoRun", kDword, "1"),
    On, Set(K6, "CDRAutoRun", kDword, 1),
    Off, Set(K6, "CDRAutoRun", kDword, 0),
    Tweak("DisEncrypFileSys", "Disable the Encrypting File System", "Windows 2000/XP"),
    ReadValue(K7, "EfsConfiguration", kDword, "1"),
    On, Set(K7, "EfsConfiguration", kDword, 1),
    Off, Set(K7, "EfsConfiguration", kDword, 0),
    Tweak("DisNTFSlastAccessTime", "Disable the NTFS Last Access Time Stamp ", "Windows NT/2000/XP"),
    ReadValue(K8, "NtfsDisableLastAccessUpdate", kDword, "1"),
    On, Set(K8, "NtfsDisableLastAccessUpdate", kDword, 1),
    Off, Set(K8, "NtfsDisableLastAccessUpdate", kDword, 0),
    Tweak("DisRecycleBin", "Disable the Recycle Bin,permanently remove all deleted items", "Windows 98/Me/2000/XP"),
    ReadValue(K9, "NukeOnDelete", kDword, "1"),
    On, Set(K9, "NukeOnDelete", kDword, 1),
    Off, Set(K9, "NukeOnDelete", kDword, 0),
};

}  // namespace file_system

namespace caching_memory {

// Machine-wide key used by both tweaks on this page. Each writes 0 on and 1 off, so both read
// texts are "0" and a stored 1 reads as off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\ Session Manager\\Memory Management"};
// Machine-wide CurrentVersion key for CacheWriteDelay, 2000 on and 1000 off. The read text is
// "2000", so a delay of, say, 1500 matches neither list and reads as off.
constexpr Key K2{HKLM, "Software\\Microsoft\\Windows\\CurrentVersion"};
// Machine-wide FileSystem key in mixed case; AsyncFileCommit is a DWORD with 1 on and 0 off.
constexpr Key K3{HKLM, "System\\CurrentControlSet\\Control\\FileSystem"};

// FillCachingMemory, ApplyCachingMemory: "Caching and Memory"
constexpr Entry kCachingMemory[] = {
    // " Session Manager" with its leading blank is a key of its own.
    Tweak("OptSysCachSize", "Optimize the System Cache Size ", "Windows NT/2000/XP"),
    ReadValue(K1, "LargeSystemCache", kDword, "0"),
    On, Set(K1, "LargeSystemCache", kDword, 0),
    Off, Set(K1, "LargeSystemCache", kDword, 1),
    // " Session Manager" with its leading blank is a key of its own.
    Tweak("ManaFileSysCachMemry", "Manage File System Caching Memory", "Windows NT/2000"),
    ReadValue(K1, "IoPageLockLimit", kDword, "0"),
    On, Set(K1, "IoPageLockLimit", kDword, 0),
    Off, Set(K1, "IoPageLockLimit", kDword, 1),
    Tweak("ChanCachWritDelay", "Change the Cache Write Delay", "Windows 98/Me"),
    ReadValue(K2, "CacheWriteDelay", kDword, "2000"),
    On, Set(K2, "CacheWriteDelay", kDword, 2000),
    Off, Set(K2, "CacheWriteDelay", kDword, 1000),
    Tweak("UseAsycnouBufferCmmits", "Use Asynchronous  Buffer Commits", "Windows 95/98/Me"),
    ReadValue(K3, "AsyncFileCommit", kDword, "1"),
    On, Set(K3, "AsyncFileCommit", kDword, 1),
    Off, Set(K3, "AsyncFileCommit", kDword, 0),
};

}  // namespace caching_memory

namespace files_shortcuts {

// Machine-wide FileSystem key shared by NtfsDisable8dot3NameCreation and NameNumericTail, both 1
// on and 0 off; K4 names the same key in another case.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\FileSystem"};
// Per-user Explorer policy key shared by three shortcut tweaks writing NoResolveTrack,
// NoResolveSearch and LinkResolveIgnoreLinkInfo, each 1 on and 0 off.
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Per-user Explorer key for NoFileFolderConnection, a DWORD with 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer"};
// Same FileSystem key as K1 in mixed case. Win95TruncatedExtensions is inverted (0 on, 1 off),
// while Win31FileSystem and NtfsAllowExtendedCharacterIn8dot3Name write 1 on and 0 off.
constexpr Key K4{HKLM, "System\\CurrentControlSet\\Control\\FileSystem"};

// FillFilesShortcuts, ApplyFilesShortcuts: "Files and Shortcuts"
constexpr Entry kFilesShortcuts[] = {
    Tweak("EnaShortFileNameNTFS", "Enable Short Filenames on NTFS Partitions ", "Windows NT/2000/XP"),
    ReadValue(K1, "NtfsDisable8dot3NameCreation", kDword, "1"),
    On, Set(K1, "NtfsDisable8dot3NameCreation", kDword, 1),
    Off, Set(K1, "NtfsDisable8dot3NameCreation", kDword, 0),
    Tweak("DisTrackBrokShortLink", "Disable Tracking of Broken Shortcut Links", "Windows 2000/XP"),
    ReadValue(K2, "NoResolveTrack", kDword, "1"),
    On, Set(K2, "NoResolveTrack", kDword, 1),
    Off, Set(K2, "NoResolveTrack", kDword, 0),
    Tweak("UseConnWebFilnFold", "Use Connected Web Files and Folders ", "Windows 2000/Me/XP"),
    ReadValue(K3, "NoFileFolderConnection", kDword, "1"),
    On, Set(K3, "NoFileFolderConnection", kDword, 1),
    Off, Set(K3, "NoFileFolderConnection", kDword, 0),
    Tweak("RemTildesinShortFile", "Remove the Tildes in Short Filenames ", "Windows 95/98/Me"),
    ReadValue(K1, "NameNumericTail", kDword, "1"),
    On, Set(K1, "NameNumericTail", kDword, 1),
    Off, Set(K1, "NameNumericTail", kDword, 0),
    Tweak("EnaCompeSearchforBrokenShort", "Enable Comprehensive Search for Broken Shortcuts ", "Windows NT/2000/XP"),
    ReadValue(K2, "NoResolveSearch", kDword, "1"),
    On, Set(K2, "NoResolveSearch", kDword, 1),
    Off, Set(K2, "NoResolveSearch", kDword, 0),
    Tweak("DisAutoNetShortResolu", "Disable Automatic Network Shortcut Resolution", "All Windows"),
    ReadValue(K2, "LinkResolveIgnoreLinkInfo", kDword, "1"),
    On, Set(K2, "LinkResolveIgnoreLinkInfo", kDword, 1),
    Off, Set(K2, "LinkResolveIgnoreLinkInfo", kDword, 0),
    Tweak("DisLongFileSupport", "Disable Long Filename Support ", "All Windows"),
    ReadValue(K4, "Win31FileSystem", kDword, "1"),
    On, Set(K4, "Win31FileSystem", kDword, 1),
    Off, Set(K4, "Win31FileSystem", kDword, 0),
    Tweak("ManaWinShortFleExtenstion", "Manage Windows Short File Extensions ", "Windows NT/2000/XP"),
    ReadValue(K4, "Win95TruncatedExtensions", kDword, "0"),
    On, Set(K4, "Win95TruncatedExtensions", kDword, 0),
    Off, Set(K4, "Win95TruncatedExtensions", kDword, 1),
    Tweak("ExtenCharinShortFilename", "Extended Characters in Short Filenames", "Windows NT/2000/XP"),
    ReadValue(K4, "NtfsAllowExtendedCharacterIn8dot3Name", kDword, "1"),
    On, Set(K4, "NtfsAllowExtendedCharacterIn8dot3Name", kDword, 1),
    Off, Set(K4, "NtfsAllowExtendedCharacterIn8dot3Name", kDword, 0),
};

}  // namespace files_shortcuts

namespace maintenance {

// Machine-wide Session Manager key. AutoChkTimeOut is 0 on and 10 off with read text "0", so any
// non-zero timeout reads as off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager"};
// Machine-wide BootOptimizeFunction key; Enable is a string of one letter, "Y" on and "N" off.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction"};
// Per-user key whose unnamed value holds upper-case "YES" on and "NO" off; the read text is "YES".
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Defrag\\Settings\\DisableScreenSaver"};
// Per-user Explorer policy key for NoLowDiskSpaceChecks, a DWORD with 1 on and 0 off.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Per-user key, so a different key from the machine-wide FileSystem keys of other pages.
// DisableScandiskOnBoot is binary data given as the hex text "01" on and "00" off, and
// NtfsMftZoneReservation writes 4 on and 1 off.
constexpr Key K5{HKCU, "System\\CurrentControlSet\\Control\\FileSystem"};

// FillMaintenance, ApplyMaintenance: "Maintenance"
constexpr Entry kMaintenance[] = {
    Tweak("ModiAutoTimoutValue", "Modifying the Autocheck Time-out Value", "Windows NT/2000/XP"),
    ReadValue(K1, "AutoChkTimeOut", kDword, "0"),
    On, Set(K1, "AutoChkTimeOut", kDword, 0),
    Off, Set(K1, "AutoChkTimeOut", kDword, 10),
    Tweak("AutoBootDiskOptimize", "Automatic Boot Disk Optimization", "Windows XP"),
    ReadValue(K2, "Enable", kSz, "Y"),
    On, Set(K2, "Enable", kSz, "Y"),
    Off, Set(K2, "Enable", kSz, "N"),
    // The unnamed value of a key named DisableScreenSaver.
    Tweak("DisScrenSaverDefragmen", "Disable Screen Saver When Disk Defragmenter Active ", "Windows 95/98/Me"),
    ReadValue(K3, "", kSz, "YES"),
    On, Set(K3, "", kSz, "YES"),
    Off, Set(K3, "", kSz, "NO"),
    Tweak("DisLowDiskNotiFicationMess", "Disable Low Disk Space Notification", "Windows XP"),
    ReadValue(K4, "NoLowDiskSpaceChecks", kDword, "1"),
    On, Set(K4, "NoLowDiskSpaceChecks", kDword, 1),
    Off, Set(K4, "NoLowDiskSpaceChecks", kDword, 0),
    Tweak("DisScanDisAfterImporShut", "Disable ScanDisk After Improper Shutdown", "Windows Me"),
    ReadValue(K5, "DisableScandiskOnBoot", kBinary, "01"),
    On, Set(K5, "DisableScandiskOnBoot", kBinary, "01"),
    Off, Set(K5, "DisableScandiskOnBoot", kBinary, "00"),
    Tweak("ConNTFSMaster", "Control How NTFS Reserves Space for its Master File Table ", "Windows NT/2000/XP"),
    ReadValue(K5, "NtfsMftZoneReservation", kDword, "4"),
    On, Set(K5, "NtfsMftZoneReservation", kDword, 4),
    Off, Set(K5, "NtfsMftZoneReservation", kDword, 1),
};

}  // namespace maintenance

namespace win_login_authentications {

// Machine-wide policy System key written in lower case; it names the same key as scripts K4,
// logging K2 and startup_shutdown K10. ShutdownWithoutLogon is 1 on and 0 off.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\system"};
// Machine-wide Explorer policy key, not the per-user one of other pages; NoWelcomeScreen is 1 on
// and 0 off.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Machine-wide Winlogon key shared by six tweaks. ForceAutoLogon and IgnoreShiftOverride are
// declared as strings while their lists pass the numbers 1 and 0; the read texts stay "1".
// LogonType is inverted, 0 on and 1 off.
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Machine-wide UserList key under SpecialAccounts; the Administrator DWORD is written as 1 on, and
// off removes the value instead of writing 0.
constexpr Key K4{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\SpecialAccounts\\UserList"};
// Key of the .DEFAULT profile under HKU, not of the current user. Background is one string of
// three space-separated numbers, "0 0 0" on and "255 255 255" off, and the read compares against
// the whole on string.
constexpr Key K5{HKU, ".DEFAULT\\Control Panel\\Colors"};
// Machine-wide Network\Logon key; DomainLogonMessage is a DWORD with 1 on and 0 off.
constexpr Key K6{HKLM, "Network\\Logon"};
// Per-user UnreadMail key; MessageExpiryDays is 0 on and 3 off, so read text "0" and any other day
// count reads as off.
constexpr Key K7{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\UnreadMail"};

// FillWinLoginAuthentications, ApplyWinLoginAuthentications: "Login and Authentications"
constexpr Entry kWinLoginAuthentications[] = {
    Tweak("EnaShutFrmAuthenDB", "Enable Shutdown from Authentication Dialog Box", "Windows NT/2000/XP"),
    ReadValue(K1, "ShutdownWithoutLogon", kDword, "1"),
    On, Set(K1, "ShutdownWithoutLogon", kDword, 1),
    Off, Set(K1, "ShutdownWithoutLogon", kDword, 0),
    Tweak("HideWelComeScreen", "Hide the Welcome Screen", "Windows 2000"),
    ReadValue(K2, "NoWelcomeScreen", kDword, "1"),
    On, Set(K2, "NoWelcomeScreen", kDword, 1),
    Off, Set(K2, "NoWelcomeScreen", kDword, 0),
    Tweak("ChanLoginWindow", "Change the Login Window to classic", "Windows XP"),
    ReadValue(K3, "LogonType", kDword, "0"),
    On, Set(K3, "LogonType", kDword, 0),
    Off, Set(K3, "LogonType", kDword, 1),
    Tweak("AlowFastUserSwitch", "Allow Fast User Switching", "Windows XP"),
    ReadValue(K3, "AllowMultipleTSSessions", kDword, "1"),
    On, Set(K3, "AllowMultipleTSSessions", kDword, 1),
    Off, Set(K3, "AllowMultipleTSSessions", kDword, 0),
    // Off deletes the value instead of writing 0.
    Tweak("ShowAdminWelScren", "Show Administrator on the Welcome Screen", "Windows XP Professional"),
    ReadValue(K4, "Administrator", kDword, "1"),
    On, Set(K4, "Administrator", kDword, 1),
    Off, DeleteValue(K4, "Administrator"),
    Tweak("ChanLoginScreBackColor", "Change the Logon Screen Background Color ", "All Windows"),
    ReadValue(K5, "Background", kSz, "0 0 0"),
    On, Set(K5, "Background", kSz, "0 0 0"),
    Off, Set(K5, "Background", kSz, "255 255 255"),
    Tweak("DisDomainLogonConfir", "Display Domain Logon Confirmation", "Windows 95/98/Me"),
    ReadValue(K6, "DomainLogonMessage", kDword, "1"),
    On, Set(K6, "DomainLogonMessage", kDword, 1),
    Off, Set(K6, "DomainLogonMessage", kDword, 0),
    Tweak("ForAutoLogon", "Force the Use of Automatic Logon", "Windows 2000/XP"),
    ReadValue(K3, "ForceAutoLogon", kSz, "1"),
    On, Set(K3, "ForceAutoLogon", kSz, 1),
    Off, Set(K3, "ForceAutoLogon", kSz, 0),
    Tweak("DisAutoLogonShift", "Disable the Auto Logon Shift Override Feature", "Windows NT/2000/XP"),
    ReadValue(K3, "IgnoreShiftOverride", kSz, "1"),
    On, Set(K3, "IgnoreShiftOverride", kSz, 1),
    Off, Set(K3, "IgnoreShiftOverride", kSz, 0),
    Tweak("ShoOptionlogDB", "Show Options on Logon Dialog Box", "Windows NT/2000/XP"),
    ReadValue(K3, "ShowLogonOptions", kDword, "1"),
    On, Set(K3, "ShowLogonOptions", kDword, 1),
    Off, Set(K3, "ShowLogonOptions", kDword, 0),
    Tweak("UseActiAuthenUnlockScrSav", "Use Active Authentication for Unlock and Screen Saver", "Windows NT/2000/XP"),
    ReadValue(K3, "ForceUnlockLogon", kDword, "1"),
    On, Set(K3, "ForceUnlockLogon", kDword, 1),
    Off, Set(K3, "ForceUnlockLogon", kDword, 0),
    Tweak("DisUnreaMailWelScre", "Disable the Unread Mail Message on the Welcome Screen", "Windows XP"),
    ReadValue(K7, "MessageExpiryDays", kDword, "0"),
    On, Set(K7, "MessageExpiryDays", kDword, 0),
    Off, Set(K7, "MessageExpiryDays", kDword, 3),
};

}  // namespace win_login_authentications

namespace win_start_menu_taskbar {

// Per-user NonEnum policy key, the same key and value name that win_desktop K2 writes, so
// RemMyComDeskStartM and RemMyComDesknStart move together.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\NonEnum"};
// Per-user Explorer\Advanced key. StartMenuScrollPrograms is a "Yes"/"No" string;
// Start_NotifyNewApps, StartMenuFavorites and the six Start_Show values of ViewEnhanStartMenuFold
// are DWORDs with 1 on and 0 off.
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Per-user Explorer policy key shared by seven Start menu tweaks, each writing its own DWORD as 1
// on and 0 off and reading it against "1".
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};

// FillWinStartMenuTaskbar, ApplyWinStartMenuTaskbar: "StartMenu and Taskbar"
constexpr Entry kWinStartMenuTaskbar[] = {
    Tweak("RemMyComDeskStartM", "Remove My Computer from the Desktop and Start Menu ", "Windows 2000/Me/XP"),
    ReadValue(K1, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}", kDword, "1"),
    On, Set(K1, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}", kDword, 1),
    Off, Set(K1, "{20D04FE0-3AEA-1069-A2D8-08002B30309D}", kDword, 0),
    Tweak("EnaStartMenuScroll", "Enable Start Menu Scrolling ", "Windows 98/Me/2000/XP"),
    ReadValue(K2, "StartMenuScrollPrograms", kSz, "Yes"),
    On, Set(K2, "StartMenuScrollPrograms", kSz, "Yes"),
    Off, Set(K2, "StartMenuScrollPrograms", kSz, "No"),
    Tweak("RemUndockComStartMenu", "Remove Undock Computer from Start Menu ", "Windows XP,VISTA"),
    ReadValue(K3, "NoStartMenuEjectPC", kDword, "1"),
    On, Set(K3, "NoStartMenuEjectPC", kDword, 1),
    Off, Set(K3, "NoStartMenuEjectPC", kDword, 0),
    Tweak("HighNewProStart", "Highlight New Programs on Start Menu", "Windows XP"),
    ReadValue(K2, "Start_NotifyNewApps", kDword, "1"),
    On, Set(K2, "Start_NotifyNewApps", kDword, 1),
    Off, Set(K2, "Start_NotifyNewApps", kDword, 0),
    // Reads only the first of the six values it writes.
    Tweak("ViewEnhanStartMenuFold", "View Enhanced Start Menu Folders", "Windows XP"),
    ReadValue(K2, "Start_ShowControlPanel", kDword, "1"),
    On, Set(K2, "Start_ShowControlPanel", kDword, 1), Set(K2, "Start_ShowMyComputer", kDword, 1), Set(K2, "Start_ShowMyDocs", kDword, 1), Set(K2, "Start_ShowMyMusic", kDword, 1), Set(K2, "Start_ShowMyPics", kDword, 1), Set(K2, "Start_ShowNetConn", kDword, 1),
    Off, Set(K2, "Start_ShowControlPanel", kDword, 0), Set(K2, "Start_ShowMyComputer", kDword, 0), Set(K2, "Start_ShowMyDocs", kDword, 0), Set(K2, "Start_ShowMyMusic", kDword, 0), Set(K2, "Start_ShowMyPics", kDword, 0), Set(K2, "Start_ShowNetConn", kDword, 0),
    Tweak("RemSetProAccnDefStatMenu", "Remove Set Program Access and Defaults from Start Menu", "Windows 2000/XP"),
    ReadValue(K3, "NoSMConfigurePrograms", kDword, "1"),
    On, Set(K3, "NoSMConfigurePrograms", kDword, 1),
    Off, Set(K3, "NoSMConfigurePrograms", kDword, 0),
    Tweak("RemDisconnMenuItem", "Remove the Disconnect Menu Item", "Windows Terminal Server"),
    ReadValue(K3, "NoDisconnect", kDword, "1"),
    On, Set(K3, "NoDisconnect", kDword, 1),
    Off, Set(K3, "NoDisconnect", kDword, 0),
    Tweak("ShoFavrouStartMenu", "Show Favorites on the Start Menu", "Windows 2000/XP"),
    ReadValue(K2, "StartMenuFavorites", kDword, "1"),
    On, Set(K2, "StartMenuFavorites", kDword, 1),
    Off, Set(K2, "StartMenuFavorites", kDword, 0),
    Tweak("RemFrequProListStartMenu", "Remove Frequent Programs List from the Start Menu", "Windows XP/VISTA"),
    ReadValue(K3, "NoStartMenuMFUprogramsList", kDword, "1"),
    On, Set(K3, "NoStartMenuMFUprogramsList", kDword, 1),
    Off, Set(K3, "NoStartMenuMFUprogramsList", kDword, 0),
    Tweak("RemPinnedProgListStarMenu", "Remove Pinned Programs List from the Start Menu", "Windows XP/VISTA"),
    ReadValue(K3, "NoStartMenuPinnedList", kDword, "1"),
    On, Set(K3, "NoStartMenuPinnedList", kDword, 1),
    Off, Set(K3, "NoStartMenuPinnedList", kDword, 0),
    Tweak("RemUserNamStartMenu", "Remove Username from the Start Menu ", "Windows XP/VISTA"),
    ReadValue(K3, "NoUserNameInStartMenu", kDword, "1"),
    On, Set(K3, "NoUserNameInStartMenu", kDword, 1),
    Off, Set(K3, "NoUserNameInStartMenu", kDword, 0),
    Tweak("RemAllProgramButtStartMenu", "Remove 'All Programs' Button from the Start Menu", "Windows XP/VISTA"),
    ReadValue(K3, "NoStartMenuMorePrograms", kDword, "1"),
    On, Set(K3, "NoStartMenuMorePrograms", kDword, 1),
    Off, Set(K3, "NoStartMenuMorePrograms", kDword, 0),
};

}  // namespace win_start_menu_taskbar

namespace win_document_folder {

// Per-user Explorer policy key holding NoStartMenuSubFolders and ClearRecentDocsOnExit, both 1 on
// and 0 off.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Per-user Explorer\Advanced key for five Cascade string values, each "Yes" on and "No" off with
// read text "Yes".
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};

// FillWinDocumentFolder, ApplyWinDocumentFolder: "Document and Folder"
constexpr Entry kWinDocumentFolder[] = {
    Tweak("HidStartMenSubFol", "Hide Start Menu Subfolders", "All Windows"),
    ReadValue(K1, "NoStartMenuSubFolders", kDword, "1"),
    On, Set(K1, "NoStartMenuSubFolders", kDword, 1),
    Off, Set(K1, "NoStartMenuSubFolders", kDword, 0),
    Tweak("ClrRecDocWinExit", "Clear Recent Documents When Windows Exits", "All Windows"),
    ReadValue(K1, "ClearRecentDocsOnExit", kDword, "1"),
    On, Set(K1, "ClearRecentDocsOnExit", kDword, 1),
    Off, Set(K1, "ClearRecentDocsOnExit", kDword, 0),
    Tweak("ShoCasConPanel", "Show Cascading Control Panel Items", "Windows 2000/Me/XP"),
    ReadValue(K2, "CascadeControlPanel", kSz, "Yes"),
    On, Set(K2, "CascadeControlPanel", kSz, "Yes"),
    Off, Set(K2, "CascadeControlPanel", kSz, "No"),
    Tweak("ShoCasNetConne", "Show Cascading Network Connections", "Windows 2000/Me/XP"),
    ReadValue(K2, "CascadeNetworkConnections", kSz, "Yes"),
    On, Set(K2, "CascadeNetworkConnections", kSz, "Yes"),
    Off, Set(K2, "CascadeNetworkConnections", kSz, "No"),
    Tweak("ShoCasMyDocuFold", "Show Cascading My Documents Folder", "Windows 2000/Me/XP"),
    ReadValue(K2, "CascadeMyDocuments", kSz, "Yes"),
    On, Set(K2, "CascadeMyDocuments", kSz, "Yes"),
    Off, Set(K2, "CascadeMyDocuments", kSz, "No"),
    Tweak("ShoCasPrintrFold", "Show Cascading Printers Folder", "Windows 2000/Me/XP"),
    ReadValue(K2, "CascadePrinters", kSz, "Yes"),
    On, Set(K2, "CascadePrinters", kSz, "Yes"),
    Off, Set(K2, "CascadePrinters", kSz, "No"),
    Tweak("ShoCasMyPicFold", "Show Cascading My Pictures Folder ", "Windows 2000/Me/XP"),
    ReadValue(K2, "CascadeMyPictures", kSz, "Yes"),
    On, Set(K2, "CascadeMyPictures", kSz, "Yes"),
    Off, Set(K2, "CascadeMyPictures", kSz, "No"),
};

}  // namespace win_document_folder

namespace taskbar {

// Per-user Explorer\Advanced key in mixed case. It serves the read and off side of
// ChanTaskGrupSize and DisBallonTips, and all of TaskbarGlomming and the inverted TaskbarSizeMove
// (0 on, 1 off).
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// The same key as K1, spelled with "SOFTWARE", used only by the on lists of ChanTaskGrupSize (6)
// and DisBallonTips (0).
constexpr Key K2{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Per-user Explorer key for EnableAutoTray, a DWORD with 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer"};
// Per-user Explorer policy key for NoTrayContextMenu, a DWORD with 1 on and 0 off.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Marker key below TrayNotify. On creates it only after deleting the two values in K6, and its
// presence is what ClnPastNotification reads; off deletes just this key.
constexpr Key K5{HKCU, "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\CurrentVersion\\TrayNotify\\Test"};
// TrayNotify key holding IconStreams and PastIconsStream. Only the on list touches it, by deleting
// both values; off never puts them back.
constexpr Key K6{HKCU, "Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\CurrentVersion\\TrayNotify"};
// Per-user Windows policy key; TurnOffWinCal is a DWORD with 1 on and 0 off.
constexpr Key K7{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Windows"};

// FillTaskbar, ApplyTaskbar: "Taskbar"
constexpr Entry kTaskbar[] = {
    // On names the key in another case, the same key.
    Tweak("ChanTaskGrupSize", "Change the Taskbar Group Size for six items", "Windows XP"),
    ReadValue(K1, "TaskbarGroupSize", kDword, "6"),
    On, Set(K2, "TaskbarGroupSize", kDword, 6),
    Off, Set(K1, "TaskbarGroupSize", kDword, 3),
    // On names the key in another case, the same key.
    Tweak("DisBallonTips", "Disable Balloon Tips ", "Windows XP"),
    ReadValue(K1, "EnableBalloonTips", kDword, "0"),
    On, Set(K2, "EnableBalloonTips", kDword, 0),
    Off, Set(K1, "EnableBalloonTips", kDword, 1),
    Tweak("AutoHidInTryIcon", "Automatically Hide Inactive Tray Icons", "Windows XP"),
    ReadValue(K3, "EnableAutoTray", kDword, "1"),
    On, Set(K3, "EnableAutoTray", kDword, 1),
    Off, Set(K3, "EnableAutoTray", kDword, 0),
    Tweak("GrupSimiTaskButton", "Group Similar Taskbar Buttons", "Windows XP,VISTA"),
    ReadValue(K1, "TaskbarGlomming", kDword, "1"),
    On, Set(K1, "TaskbarGlomming", kDword, 1),
    Off, Set(K1, "TaskbarGlomming", kDword, 0),
    Tweak("DisTaskBrConxtMenu", "Disable Taskbar Context Menus", "All Windows"),
    ReadValue(K4, "NoTrayContextMenu", kDword, "1"),
    On, Set(K4, "NoTrayContextMenu", kDword, 1),
    Off, Set(K4, "NoTrayContextMenu", kDword, 0),
    Tweak("LockSizeNPosiofTaskBr", "Lock the Size and Position of the Taskbar", "Windows Me/XP"),
    ReadValue(K1, "TaskbarSizeMove", kDword, "0"),
    On, Set(K1, "TaskbarSizeMove", kDword, 0),
    Off, Set(K1, "TaskbarSizeMove", kDword, 1),
    // Marker key "Test"; on first deletes the two icon streams.
    Tweak("ClnPastNotification", "Clean Up Past Notification Icons", "Windows VISTA"),
    ReadKeyExists(K5, "true", "True"),
    On, DeleteValue(K6, "IconStreams"), DeleteValue(K6, "PastIconsStream"), CreateKey(K5),
    Off, DeleteKey(K5),
    Tweak("DisWinCalender", "Disable Windows Calendar", "Windows VISTA"),
    ReadValue(K7, "TurnOffWinCal", kDword, "1"),
    On, Set(K7, "TurnOffWinCal", kDword, 1),
    Off, Set(K7, "TurnOffWinCal", kDword, 0),
};

}  // namespace taskbar

namespace startup_shutdown {

// Machine-wide Memory Management key for ClearPageFileAtShutdown, a DWORD with 1 on and 0 off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management"};
// Per-user Control Panel\Desktop key holding FontSmoothing (shared with icons_fonts
// EnaFontSmoothing), the FontSmoothingType DWORD, and the AutoEndTasks string, "1" on and "0" off.
constexpr Key K2{HKCU, "Control Panel\\Desktop"};
// Machine-wide Winlogon key, the same key as K8. EnableQuickReboot and PowerdownAfterShutdown are
// strings "1" on and "0" off, while ReportBootOk is inverted, "0" on and "1" off.
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Machine-wide PrefetchParameters key, also named by win_systems K14. This tweak reads
// EnablePrefetcher against "1" and EnaSuperFatch reads it against "2": a stored 1 shows this one
// on and the other off, 2 the reverse, and 0 shows both off.
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management\\PrefetchParameters"};
// Machine-wide Reliability key; ShutdownReasonUI is a DWORD with 1 on and 0 off.
constexpr Key K5{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Reliability"};
// Per-user Winlogon key, not the machine-wide one of K3. ParseAutoexec is a string, inverted: "0"
// on and "1" off.
constexpr Key K6{HKCU, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Per-user Explorer policy key for NoSaveSettings, a DWORD with 1 on and 0 off.
constexpr Key K7{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Machine-wide Winlogon key, the same as K3 in other case. The value name "IgnoreShiftOveride" is
// spelled differently from the "IgnoreShiftOverride" that win_login_authentications writes, so the
// two tweaks touch different values.
constexpr Key K8{HKLM, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Machine-wide CrashControl key for AutoReboot, the same key that crash_control K2 uses for four
// other values.
constexpr Key K9{HKLM, "SYSTEM\\CurrentControlSet\\Control\\CrashControl"};
// Machine-wide policy System key. UndockWithoutLogon is inverted: on writes 0, off writes 1, read
// text "0".
constexpr Key K10{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// Machine-wide Ole key, also used by services K7 for EnableDCOM. EnableRemoteConnect is a
// one-letter string, "N" on and "Y" off.
constexpr Key K11{HKLM, "SOFTWARE\\Microsoft\\Ole"};
// Per-user policy System key; DisableLockWorkstation is a DWORD with 1 on and 0 off.
constexpr Key K12{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};

// FillStartupShutdown, ApplyStartupShutdown: "Startup and Shutdown"
constexpr Entry kStartupShutdown[] = {
    Tweak("ClrPageFileShutDown", "Clear the Page File at System Shutdown", "Windows NT/2000/XP"),
    ReadValue(K1, "ClearPageFileAtShutdown", kDword, "1"),
    On, Set(K1, "ClearPageFileAtShutdown", kDword, 1),
    Off, Set(K1, "ClearPageFileAtShutdown", kDword, 0),
    // Reads only FontSmoothing, which it passes as a number.
    Tweak("EnaFontSmothingWelScr", "Enable Font Smoothing on the Welcome Screen", "Windows XP"),
    ReadValue(K2, "FontSmoothing", kSz, "2"),
    On, Set(K2, "FontSmoothing", kSz, 2), Set(K2, "FontSmoothingType", kDword, 2),
    Off, Set(K2, "FontSmoothing", kSz, 0), Set(K2, "FontSmoothingType", kDword, 0),
    Tweak("AutoEndHungApp", "Automatically Ending Hung Applications", "All Windows"),
    ReadValue(K2, "AutoEndTasks", kSz, "1"),
    On, Set(K2, "AutoEndTasks", kSz, "1"),
    Off, Set(K2, "AutoEndTasks", kSz, "0"),
    Tweak("EnaQuciReboot", "Enable Quick Reboot", "Windows NT/2000"),
    ReadValue(K3, "EnableQuickReboot", kSz, "1"),
    On, Set(K3, "EnableQuickReboot", kSz, "1"),
    Off, Set(K3, "EnableQuickReboot", kSz, "0"),
    Tweak("ManaWinPrefatchServ", "Manage the Windows Prefetcher Service", "Windows XP"),
    ReadValue(K4, "EnablePrefetcher", kDword, "1"),
    On, Set(K4, "EnablePrefetcher", kDword, 1),
    Off, Set(K4, "EnablePrefetcher", kDword, 0),
    Tweak("EnaShutEvtTracker", "Enable Shutdown Event Tracker", "Windows XP"),
    ReadValue(K5, "ShutdownReasonUI", kDword, "1"),
    On, Set(K5, "ShutdownReasonUI", kDword, 1),
    Off, Set(K5, "ShutdownReasonUI", kDword, 0),
    Tweak("ReadEnvrVarAuoexec", "Read Environment Variables in Autoexec.bat File", "Windows NT/2000/XP"),
    ReadValue(K6, "ParseAutoexec", kSz, "0"),
    On, Set(K6, "ParseAutoexec", kSz, "0"),
    Off, Set(K6, "ParseAutoexec", kSz, "1"),
    Tweak("DisSavSettatExit", "Disable Save Settings at Exit", "All Windows"),
    ReadValue(K7, "NoSaveSettings", kDword, "1"),
    On, Set(K7, "NoSaveSettings", kDword, 1),
    Off, Set(K7, "NoSaveSettings", kDword, 0),
    Tweak("DisSkipStartPropg", "Disable Ability to Skip Startup Programs", "Windows NT/2000/XP"),
    ReadValue(K8, "IgnoreShiftOveride", kDword, "1"),
    On, Set(K8, "IgnoreShiftOveride", kDword, 1),
    Off, Set(K8, "IgnoreShiftOveride", kDword, 0),
    Tweak("AutoRebotBulScrnDeath", "Automatically Reboot on the 'Blue Screen of Death'", "Windows NT/2000/XP"),
    ReadValue(K9, "AutoReboot", kDword, "1"),
    On, Set(K9, "AutoReboot", kDword, 1),
    Off, Set(K9, "AutoReboot", kDword, 0),
    Tweak("PowOffPcShutdown", "Power the Computer Off After Shutdown", "Windows NT/2000/XP"),
    ReadValue(K3, "PowerdownAfterShutdown", kSz, "1"),
    On, Set(K3, "PowerdownAfterShutdown", kSz, "1"),
    Off, Set(K3, "PowerdownAfterShutdown", kSz, "0"),
    Tweak("DisCreaLastGoodKnown", "Disable the Creation of Last Known Good", "Windows NT/2000/XP/VISTA"),
    ReadValue(K3, "ReportBootOk", kSz, "0"),
    On, Set(K3, "ReportBootOk", kSz, "0"),
    Off, Set(K3, "ReportBootOk", kSz, "1"),
    Tweak("AllowPortUndockbeforLogon", "Allow Portables to Undock Before Logon", "Windows XP"),
    ReadValue(K10, "UndockWithoutLogon", kDword, "0"),
    On, Set(K10, "UndockWithoutLogon", kDword, 0),
    Off, Set(K10, "UndockWithoutLogon", kDword, 1),
    Tweak("DisAutoModemConnStartup", "Disable Automatic Modem Connections at Startup", "All Windows"),
    ReadValue(K11, "EnableRemoteConnect", kSz, "N"),
    On, Set(K11, "EnableRemoteConnect", kSz, "N"),
    Off, Set(K11, "EnableRemoteConnect", kSz, "Y"),
    Tweak("DisLockWorkStation", "Disable Lock Workstation Functionality (Windows + L)", "Windows VISTA"),
    ReadValue(K12, "DisableLockWorkstation", kDword, "1"),
    On, Set(K12, "DisableLockWorkstation", kDword, 1),
    Off, Set(K12, "DisableLockWorkstation", kDword, 0),
};

}  // namespace startup_shutdown

namespace win_systems {

// Machine-wide TimeZoneInformation key; DisableAutoDaylightTimeSet is a DWORD with 1 on and 0 off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation"};
// Per-user App Management policy key. COMClassStore is inverted: on writes 0, off writes 1, read
// text "0".
constexpr Key K2{HKCU, "Software\\Policies\\Microsoft\\Windows\\App Management"};
// Machine-wide Session Manager key, the same key as maintenance K1; SafeDllSearchMode is 1 on and
// 0 off.
constexpr Key K3{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager"};
// Per-user Explorer policy key shared by four tweaks: NoDevMgrUpdate, NoManageMyComputerVerb,
// MemCheckBoxInRunDlg and NoWinKeys, each 1 on and 0 off.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Machine-wide key whose last part "0000" is a literal subkey name; IdleEnable is a DWORD with 1
// on and 0 off.
constexpr Key K5{HKLM, "System\\CurrentControlSet\\Services\\Class\\Usb\\0000"};
// Machine-wide VxD\BIOS key shared by two tweaks. CPUPriority writes 1 on and 3 off, so a stored 2
// matches neither list and reads as off; SysBordnMemryOptizn writes three DWORDs here.
constexpr Key K6{HKLM, "System\\CurrentControlSet\\Services\\VxD\\BIOS"};
// Machine-wide Automatic Updates policy key with four values written in one list. AUOptions is 2
// on and 3 off, so with read text "2" a stored 3, or any value other than 2, reads as off.
constexpr Key K7{HKLM, "Software\\Policies\\Microsoft\\Windows\\WindowsUpdate\\AU"};
// Machine-wide Keyboard Layout key. Scancode Map is binary data given as space-separated hex
// bytes; off writes two zero bytes, much shorter than the on data, and the read needs the full on
// text to match.
constexpr Key K8{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Keyboard Layout"};
// Machine-wide Control\Windows key, also used by services K5 and troubleshooting K6. ErrorMode is
// 2 on and 0 off, so a stored 1 reads as off.
constexpr Key K9{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Windows"};
// Machine-wide PriorityControl key; Win32PrioritySeparation is 2 on and 0 off with read text "2".
constexpr Key K10{HKLM, "System\\CurrentControlSet\\Control\\PriorityControl"};
// Machine-wide AlwaysUnloadDLL key whose unnamed value holds the string "1" on and "0" off.
constexpr Key K11{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\AlwaysUnloadDLL"};
// Machine-wide Memory Management key for DisablePagingExecutive, a DWORD with 1 on and 0 off.
constexpr Key K12{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management"};
// Machine-wide WOW key; DefaultSeparateVDM is a "Yes"/"No" string with read text "Yes".
constexpr Key K13{HKLM, "SYSTEM\\CurrentControlSet\\Control\\WOW"};
// Machine-wide PrefetchParameters key shared with startup_shutdown K4; EnablePrefetcher here is 2
// on and 0 off.
constexpr Key K14{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management\\PrefetchParameters"};
// Per-user MobilityCenter policy key; NoMobilityCenter is a DWORD with 1 on and 0 off.
constexpr Key K15{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\MobilityCenter"};

// FillWinSystems, ApplyWinSystems: "Systems"
constexpr Entry kWinSystems[] = {
    Tweak("DisAutoDaylight", "Disable Automatic Daylight Savings Adjustment ", "Windows NT/2000/XP"),
    ReadValue(K1, "DisableAutoDaylightTimeSet", kDword, "1"),
    On, Set(K1, "DisableAutoDaylightTimeSet", kDword, 1),
    Off, Set(K1, "DisableAutoDaylightTimeSet", kDword, 0),
    Tweak("AutoDownloadCom", "Automatic Download of COM Components", "Windows 2000/XP"),
    ReadValue(K2, "COMClassStore", kDword, "0"),
    On, Set(K2, "COMClassStore", kDword, 0),
    Off, Set(K2, "COMClassStore", kDword, 1),
    Tweak("ChanLibSrchFolder", "Change the Library Search Order", "Windows 2000/XP"),
    ReadValue(K3, "SafeDllSearchMode", kDword, "1"),
    On, Set(K3, "SafeDllSearchMode", kDword, 1),
    Off, Set(K3, "SafeDllSearchMode", kDword, 0),
    Tweak("DisUpdateDeviceDrivrWizard", "Disable Update Device Driver Wizard ", "Windows 98/Me/2000/XP"),
    ReadValue(K4, "NoDevMgrUpdate", kDword, "1"),
    On, Set(K4, "NoDevMgrUpdate", kDword, 1),
    Off, Set(K4, "NoDevMgrUpdate", kDword, 0),
    Tweak("IncrUSBPolling", "Increase the USB Polling Interval", "All Windows"),
    ReadValue(K5, "IdleEnable", kDword, "1"),
    On, Set(K5, "IdleEnable", kDword, 1),
    Off, Set(K5, "IdleEnable", kDword, 0),
    Tweak("HidComManagemOption", "Hide Computer Management Option", "Windows 2000/XP"),
    ReadValue(K4, "NoManageMyComputerVerb", kDword, "1"),
    On, Set(K4, "NoManageMyComputerVerb", kDword, 1),
    Off, Set(K4, "NoManageMyComputerVerb", kDword, 0),
    Tweak("ManaCPUTaskPriority", "Manage the CPU Task Priority", "Windows 95/98/Me"),
    ReadValue(K6, "CPUPriority", kDword, "1"),
    On, Set(K6, "CPUPriority", kDword, 1),
    Off, Set(K6, "CPUPriority", kDword, 3),
    // Reads only the first of the three values it writes.
    Tweak("SysBordnMemryOptizn", "System Board and Memory Optimizations", "Windows 95/98/Me"),
    ReadValue(K6, "AGPConcur", kDword, "1"),
    On, Set(K6, "AGPConcur", kDword, 1), Set(K6, "FastDRAM", kDword, 1), Set(K6, "PCIConcur", kDword, 1),
    Off, Set(K6, "AGPConcur", kDword, 0), Set(K6, "FastDRAM", kDword, 0), Set(K6, "PCIConcur", kDword, 0),
    // Reads AUOptions, the second of the four values it writes.
    Tweak("EnaAutoWinUpdate", "Enable Automatic Windows Updates", "Windows 2000/XP"),
    ReadValue(K7, "AUOptions", kDword, "2"),
    On, Set(K7, "NoAutoUpdate", kDword, 0), Set(K7, "AUOptions", kDword, 2), Set(K7, "ScheduledInstallDay", kDword, 0), Set(K7, "ScheduledInstallTime", kDword, 18),
    Off, Set(K7, "NoAutoUpdate", kDword, 1), Set(K7, "AUOptions", kDword, 3), Set(K7, "ScheduledInstallDay", kDword, 1), Set(K7, "ScheduledInstallTime", kDword, 0),
    Tweak("DisWinKeysCtrlAlt", "Disable the Windows Key, found between the Ctrl and Alt keys ", "Windows NT/2000/XP"),
    ReadValue(K8, "Scancode Map", kBinary, "00 00 00 00 00 00 00 00 03 00 00 00 00 00 5B E0 00 00 5C E0 00 00 00 00"),
    On, Set(K8, "Scancode Map", kBinary, "00 00 00 00 00 00 00 00 03 00 00 00 00 00 5B E0 00 00 5C E0 00 00 00 00"),
    Off, Set(K8, "Scancode Map", kBinary, "00 00"),
    Tweak("DisPopupErrorMess", "Disable Popup Error Messages ", "Windows NT/2000/XP"),
    ReadValue(K9, "ErrorMode", kDword, "2"),
    On, Set(K9, "ErrorMode", kDword, 2),
    Off, Set(K9, "ErrorMode", kDword, 0),
    Tweak("ChanForeBackTaskPrity", "Change Foreground and Background Task Priority", "Windows NT/2000"),
    ReadValue(K10, "Win32PrioritySeparation", kDword, "2"),
    On, Set(K10, "Win32PrioritySeparation", kDword, 2),
    Off, Set(K10, "Win32PrioritySeparation", kDword, 0),
    Tweak("ShowRunSepMemrySpace", "Show Run in Separate Memory Space Option", "Windows 2000/XP"),
    ReadValue(K4, "MemCheckBoxInRunDlg", kDword, "1"),
    On, Set(K4, "MemCheckBoxInRunDlg", kDword, 1),
    Off, Set(K4, "MemCheckBoxInRunDlg", kDword, 0),
    Tweak("ForceWinUloadDLLsMemry", "Force Windows to Unload DLLs from Memory", "All Windows"),
    ReadValue(K11, "", kSz, "1"),
    On, Set(K11, "", kSz, "1"),
    Off, Set(K11, "", kSz, "0"),
    Tweak("ImprvCorSysProf", "Improve Core System Performance", "Windows NT/2000/XP"),
    ReadValue(K12, "DisablePagingExecutive", kDword, "1"),
    On, Set(K12, "DisablePagingExecutive", kDword, 1),
    Off, Set(K12, "DisablePagingExecutive", kDword, 0),
    Tweak("EnaSepVMoption", "Enable separate Virtual Machine Option", "Windows NT/2000/XP"),
    ReadValue(K13, "DefaultSeparateVDM", kSz, "Yes"),
    On, Set(K13, "DefaultSeparateVDM", kSz, "Yes"),
    Off, Set(K13, "DefaultSeparateVDM", kSz, "No"),
    Tweak("EnaSuperFatch", "Change SuperFetch to Only Cache System Boot Files", "Windows VISTA"),
    ReadValue(K14, "EnablePrefetcher", kDword, "2"),
    On, Set(K14, "EnablePrefetcher", kDword, 2),
    Off, Set(K14, "EnablePrefetcher", kDword, 0),
    Tweak("DisWinMobality", "Disable Windows Mobility Center in VISTA", "Windows VISTA"),
    ReadValue(K15, "NoMobilityCenter", kDword, "1"),
    On, Set(K15, "NoMobilityCenter", kDword, 1),
    Off, Set(K15, "NoMobilityCenter", kDword, 0),
    Tweak("DisWinXKeys", "Disable Win+X Shortcut Keys on Windows VISTA", "Windows VISTA"),
    ReadValue(K4, "NoWinKeys", kDword, "1"),
    On, Set(K4, "NoWinKeys", kDword, 1),
    Off, Set(K4, "NoWinKeys", kDword, 0),
};

}  // namespace win_systems

namespace scripts {

// Machine-wide Script Host settings key. One list mixes types: Enable and Remote are DWORDs while
// DisplayLogo is the string "1" or "0".
constexpr Key K1{HKLM, "Software\\Microsoft\\Windows Script Host\\Settings"};
// Per-user Script Host settings key, separate from the machine-wide K1; TrustPolicy is 2 on and 0
// off with read text "2".
constexpr Key K2{HKCU, "SOFTWARE\\Microsoft\\Windows Script Host\\Settings"};
// Per-user policy System key for the four logon and logoff script values, each a DWORD with 1 on
// and 0 off.
constexpr Key K3{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// Machine-wide policy System key, the same key as win_login_authentications K1, holding the three
// startup and shutdown script values, each 1 on and 0 off.
constexpr Key K4{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};

// FillScripts, ApplyScripts: "Scripts"
constexpr Entry kScripts[] = {
    // Reads only the first of the three values it writes.
    Tweak("EnaWinScripHost", "Enable Windows Script Host Settings ", "All Windows"),
    ReadValue(K1, "Enable", kDword, "1"),
    On, Set(K1, "Enable", kDword, 1), Set(K1, "Remote", kDword, 1), Set(K1, "DisplayLogo", kSz, "1"),
    Off, Set(K1, "Enable", kDword, 0), Set(K1, "Remote", kDword, 0), Set(K1, "DisplayLogo", kSz, "0"),
    Tweak("TrusWinScripSigSec", "Trusted Windows Script Signature Security", "(All Windows"),
    ReadValue(K2, "TrustPolicy", kDword, "2"),
    On, Set(K2, "TrustPolicy", kDword, 2),
    Off, Set(K2, "TrustPolicy", kDword, 0),
    Tweak("HidLegacyLogon", "Hide the Legacy Logon Scripts", "Windows 2000/XP"),
    ReadValue(K3, "HideLegacyLogonScripts", kDword, "1"),
    On, Set(K3, "HideLegacyLogonScripts", kDword, 1),
    Off, Set(K3, "HideLegacyLogonScripts", kDword, 0),
    Tweak("HidLogonScript", "Hide the Logon Scripts ", "Windows 2000/XP"),
    ReadValue(K3, "HideLogonScripts", kDword, "1"),
    On, Set(K3, "HideLogonScripts", kDword, 1),
    Off, Set(K3, "HideLogonScripts", kDword, 0),
    Tweak("HidLogoffScript", "Hide the Logoff Scripts", "Windows 2000/XP"),
    ReadValue(K3, "HideLogoffScripts", kDword, "1"),
    On, Set(K3, "HideLogoffScripts", kDword, 1),
    Off, Set(K3, "HideLogoffScripts", kDword, 0),
    Tweak("RunLogonScriptSnchroly", "Run the Logon Scripts Synchronously ", "Windows 2000/XP"),
    ReadValue(K3, "RunLogonScriptSync", kDword, "1"),
    On, Set(K3, "RunLogonScriptSync", kDword, 1),
    Off, Set(K3, "RunLogonScriptSync", kDword, 0),
    Tweak("RunbStartScripAsnyroly", "Run the Startup Scripts Asynchronously", "Windows 2000/XP"),
    ReadValue(K4, "RunStartupScriptSync", kDword, "1"),
    On, Set(K4, "RunStartupScriptSync", kDword, 1),
    Off, Set(K4, "RunStartupScriptSync", kDword, 0),
    Tweak("HidStartScript", "Hide the Startup Scripts", "Windows 2000/XP"),
    ReadValue(K4, "HideStartupScripts", kDword, "1"),
    On, Set(K4, "HideStartupScripts", kDword, 1),
    Off, Set(K4, "HideStartupScripts", kDword, 0),
    Tweak("HidShutdownScript", "Hide the Shutdown Scripts", "Windows 2000/XP"),
    ReadValue(K4, "HideShutdownScripts", kDword, "1"),
    On, Set(K4, "HideShutdownScripts", kDword, 1),
    Off, Set(K4, "HideShutdownScripts", kDword, 0),
};

}  // namespace scripts

namespace services {

// Machine-wide upnphost service key; Start is 4 on and 3 off, read text "4", so any other start
// type reads as off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\upnphost"};
// Machine-wide lanmanserver parameters key; Size is 1 on and 2 off with read text "1".
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Services\\lanmanserver\\parameters"};
// Machine-wide DPNHUPnP key; UPnPMode is 2 on and 0 off with read text "2".
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\DirectPlayNATHelp\\DPNHUPnP"};
// Machine-wide Messenger service key; Start follows the same 4 on, 3 off pattern as K1.
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Messenger"};
// Machine-wide Control\Windows key; NoInteractiveServices is a DWORD with 1 on and 0 off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Windows"};
// Machine-wide W32Time parameters key; LocalNTP is a DWORD with 1 on and 0 off.
constexpr Key K6{HKLM, "SYSTEM\\CurrentControlSet\\Services\\W32Time\\Parameters"};
// Machine-wide Ole key, the same as startup_shutdown K11; EnableDCOM is "N" on and "Y" off.
constexpr Key K7{HKLM, "SOFTWARE\\Microsoft\\Ole"};
// Machine-wide Services key, parent of K1 and K4. SetStartupMode writes its Start value as 2 on
// and 3 off and reads it against "2".
constexpr Key K8{HKLM, "SYSTEM\\CurrentControlSet\\Services"};

// FillServices, ApplyServices: "Services"
constexpr Entry kServices[] = {
    Tweak("DisUPNPServices", "Disable Universal Plug and Play Services ", "Windows XP"),
    ReadValue(K1, "Start", kDword, "4"),
    On, Set(K1, "Start", kDword, 4),
    Off, Set(K1, "Start", kDword, 3),
    Tweak("OptWinServerServices", "Optimize the Windows Server Service", "Windows NT/2000/XP"),
    ReadValue(K2, "Size", kDword, "1"),
    On, Set(K2, "Size", kDword, 1),
    Off, Set(K2, "Size", kDword, 2),
    Tweak("DisSSDPDiscoverWinMess", "Disable SSDP Discovery in Windows Messenger", "Windows 2000/XP"),
    ReadValue(K3, "UPnPMode", kDword, "2"),
    On, Set(K3, "UPnPMode", kDword, 2),
    Off, Set(K3, "UPnPMode", kDword, 0),
    Tweak("DisNetMessanServi", "Disable Network Messenger Service", "Windows NT/2000/XP"),
    ReadValue(K4, "Start", kDword, "4"),
    On, Set(K4, "Start", kDword, 4),
    Off, Set(K4, "Start", kDword, 3),
    Tweak("RestInteriService", "Restrict Interactive Services", "Windows 2000/XP"),
    ReadValue(K5, "NoInteractiveServices", kDword, "1"),
    On, Set(K5, "NoInteractiveServices", kDword, 1),
    Off, Set(K5, "NoInteractiveServices", kDword, 0),
    Tweak("EnaNTPTimeServer", "Enable NTP Time Server ", "Windows 2000/XP"),
    ReadValue(K6, "LocalNTP", kDword, "1"),
    On, Set(K6, "LocalNTP", kDword, 1),
    Off, Set(K6, "LocalNTP", kDword, 0),
    Tweak("DisDCOM", "Disable Distributed Component Object Model (DCOM)", "All Windows"),
    ReadValue(K7, "EnableDCOM", kSz, "N"),
    On, Set(K7, "EnableDCOM", kSz, "N"),
    Off, Set(K7, "EnableDCOM", kSz, "Y"),
    Tweak("SetStartupMode", "Set Startup Mode of a Service to Automatic", "Windows NT/2000"),
    ReadValue(K8, "Start", kDword, "2"),
    On, Set(K8, "Start", kDword, 2),
    Off, Set(K8, "Start", kDword, 3),
};

}  // namespace services

namespace windows_file_checker {

// Machine-wide Winlogon key for four file protection tweaks. SfcQuota is 200 on and 300 off;
// SFCScan is inverted (0 on, 1 off); SFCShowProgress is 1 on and 0 off.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// Machine-wide SystemFileProtection key; ShowPopups is a DWORD with 1 on and 0 off.
constexpr Key K2{HKLM, "Software\\Microsoft\\Windows\\CurrentVersion\\SystemFileProtection"};

// FillWindowsFileChecker, ApplyWindowsFileChecker: "Windows File Checker"
constexpr Entry kWindowsFileChecker[] = {
    Tweak("ChanSizeWinFileProteCach", "Change the Size of the Windows File Protection Cache to 200mb", "Windows 2000/XP"),
    ReadValue(K1, "SfcQuota", kDword, "200"),
    On, Set(K1, "SfcQuota", kDword, 200),
    Off, Set(K1, "SfcQuota", kDword, 300),
    // -99 is the 32 bits of 4294967197; they read back as "-99".
    Tweak("DisWinFileProtec", "Disable Windows File Protection", "Windows 2000/XP"),
    ReadValue(K1, "SFCDisable", kDword, "-99"),
    On, Set(K1, "SFCDisable", kDword, -99),
    Off, Set(K1, "SFCDisable", kDword, 0),
    Tweak("DisWinFileProtecScans", "Disable Windows File Protection Scans", "Windows 2000/XP"),
    ReadValue(K1, "SFCScan", kDword, "0"),
    On, Set(K1, "SFCScan", kDword, 0),
    Off, Set(K1, "SFCScan", kDword, 1),
    Tweak("DisSFCProressMeter", "Display SFC Progress Meter", "Windows 2000/XP"),
    ReadValue(K1, "SFCShowProgress", kDword, "1"),
    On, Set(K1, "SFCShowProgress", kDword, 1),
    Off, Set(K1, "SFCShowProgress", kDword, 0),
    Tweak("EnaSysFileProPopupNotifi", "Enable System File Protection Popup Notifications ", "Windows Me"),
    ReadValue(K2, "ShowPopups", kDword, "1"),
    On, Set(K2, "ShowPopups", kDword, 1),
    Off, Set(K2, "ShowPopups", kDword, 0),
};

}  // namespace windows_file_checker

namespace troubleshooting {

// Machine-wide RecoveryConsole key shared by three tweaks. SecurityLevel and SetCommand are
// inverted, 0 on and 1 off, while DisableConfig and DisableSR are 1 on and 0 off.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Setup\\RecoveryConsole"};
// Machine-wide Terminal Server key. In EnaRemoAsistance, fDenyTSConnections moves opposite to the
// other two values: 0 on and 1 off, while AllowTSConnections and fAllowToGetHelp are 1 on and 0
// off.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Terminal Server"};
// Machine-wide Windows NT\CurrentVersion\Windows key. "Error Mode" here has a space in its name
// and is a different value from the ErrorMode that win_systems writes in Control\Windows.
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows"};
// Machine-wide ErrorReporting key for five DWORDs written together, each 1 on and 0 off.
constexpr Key K4{HKLM, "SOFTWARE\\Microsoft\\PCHealth\\ErrorReporting"};
// Machine-wide VCOMM key. EnablePowerManagement is inverted: on writes 0, off writes 1, read text
// "0".
constexpr Key K5{HKLM, "System\\CurrentControlSet\\Services\\VxD\\VCOMM"};
// Machine-wide Control\Windows key, the same key as win_systems K9; NoPopupsOnBoot is a DWORD with
// 1 on and 0 off.
constexpr Key K6{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Windows"};
// Machine-wide Active Setup key; SteppingMode is "Y" on and "N" off.
constexpr Key K7{HKLM, "SOFTWARE\\Microsoft\\Active Setup"};
// Machine-wide RRAS interfaces key whose last part is named exactly as written; Enabled is a DWORD
// with 1 on and 0 off.
constexpr Key K8{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Router\\Interfaces\\(x)"};

// FillTroubleshooting, ApplyTroubleshooting: "Troubleshooting"
constexpr Entry kTroubleshooting[] = {
    Tweak("AutoAdminLogonReco", "Automatic Administrative Logon to Recovery Console", "Windows 2000/XP"),
    ReadValue(K1, "SecurityLevel", kDword, "0"),
    On, Set(K1, "SecurityLevel", kDword, 0),
    Off, Set(K1, "SecurityLevel", kDword, 1),
    Tweak("RestFlopAccRecCon", "Restrict Floppy Access from Recovery Console", "Windows 2000/XP"),
    ReadValue(K1, "SetCommand", kDword, "0"),
    On, Set(K1, "SetCommand", kDword, 0),
    Off, Set(K1, "SetCommand", kDword, 1),
    // Reads only the first of the two values it writes.
    Tweak("DisSysRestoreRecCon", "Disable System Restore Tools and Settings ", "Windows XP"),
    ReadValue(K1, "DisableConfig", kDword, "1"),
    On, Set(K1, "DisableConfig", kDword, 1), Set(K1, "DisableSR", kDword, 1),
    Off, Set(K1, "DisableConfig", kDword, 0), Set(K1, "DisableSR", kDword, 0),
    // Reads only the first of the three values it writes.
    Tweak("EnaRemoAsistance", "Enable Remote Assistance", "Windows XP"),
    ReadValue(K2, "AllowTSConnections", kDword, "1"),
    On, Set(K2, "AllowTSConnections", kDword, 1), Set(K2, "fDenyTSConnections", kDword, 0), Set(K2, "fAllowToGetHelp", kDword, 1),
    Off, Set(K2, "AllowTSConnections", kDword, 0), Set(K2, "fDenyTSConnections", kDword, 1), Set(K2, "fAllowToGetHelp", kDword, 0),
    // Reads only the first of the two values it writes.
    Tweak("DisWarnonStartup", "Disable Warnings on Startup", "Windows 2000/XP"),
    ReadValue(K3, "NoPopUpsOnBoot", kDword, "1"),
    On, Set(K3, "NoPopUpsOnBoot", kDword, 1), Set(K3, "Error Mode", kDword, 2),
    Off, Set(K3, "NoPopUpsOnBoot", kDword, 0), Set(K3, "Error Mode", kDword, 0),
    // Reads only the first of the five values it writes.
    Tweak("EnaWindErrorReprSett", "Enable Windows Error Reporting Settings", "Windows XP"),
    ReadValue(K4, "DoReport", kDword, "1"),
    On, Set(K4, "DoReport", kDword, 1), Set(K4, "IncludeKernelFaults", kDword, 1), Set(K4, "IncludeMicrosoftApps", kDword, 1), Set(K4, "IncludeWindowsApps", kDword, 1), Set(K4, "ShowUI", kDword, 1),
    Off, Set(K4, "DoReport", kDword, 0), Set(K4, "IncludeKernelFaults", kDword, 0), Set(K4, "IncludeMicrosoftApps", kDword, 0), Set(K4, "IncludeWindowsApps", kDword, 0), Set(K4, "ShowUI", kDword, 0),
    Tweak("PCMCIANetPowrMana", "Disable PCMCIA Network Power Management", "Windows 95/98/Me"),
    ReadValue(K5, "EnablePowerManagement", kDword, "0"),
    On, Set(K5, "EnablePowerManagement", kDword, 0),
    Off, Set(K5, "EnablePowerManagement", kDword, 1),
    Tweak("StopErrorMessBoot", "Stop Error Messages When Booting", "Windows NT"),
    ReadValue(K6, "NoPopupsOnBoot", kDword, "1"),
    On, Set(K6, "NoPopupsOnBoot", kDword, 1),
    Off, Set(K6, "NoPopupsOnBoot", kDword, 0),
    Tweak("DebuWinUpdaProcess", "Enable Debug the Windows Update Process", "All Windows"),
    ReadValue(K7, "SteppingMode", kSz, "Y"),
    On, Set(K7, "SteppingMode", kSz, "Y"),
    Off, Set(K7, "SteppingMode", kSz, "N"),
    // "(x)" is a literal key name, not a placeholder filled in.
    Tweak("AddiLANinterfaceRRAS", "Addition of New LAN Interface in RRAS Causes Event Message", "Windows NT"),
    ReadValue(K8, "Enabled", kDword, "1"),
    On, Set(K8, "Enabled", kDword, 1),
    Off, Set(K8, "Enabled", kDword, 0),
};

}  // namespace troubleshooting

namespace crash_control {

// Machine-wide i8042prt parameters key; CrashOnCtrlScroll is a DWORD with 1 on and 0 off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\i8042prt\\Parameters"};
// Machine-wide CrashControl key for four tweaks (SendAlert, LogEvent, CrashDumpEnabled,
// Overwrite), each 1 on and 0 off; startup_shutdown K9 writes AutoReboot in the same key.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Control\\CrashControl"};

// FillCrashControl, ApplyCrashControl: "Crash Control"
constexpr Entry kCrashControl[] = {
    Tweak("EnaManuCrashFeature", "Enable Manual Crash Feature", "Windows 2000"),
    ReadValue(K1, "CrashOnCtrlScroll", kDword, "1"),
    On, Set(K1, "CrashOnCtrlScroll", kDword, 1),
    Off, Set(K1, "CrashOnCtrlScroll", kDword, 0),
    Tweak("SendAdminAlertSysCrash", "Send Administrative Alerts of System Crashes", "Windows NT/2000/XP"),
    ReadValue(K2, "SendAlert", kDword, "1"),
    On, Set(K2, "SendAlert", kDword, 1),
    Off, Set(K2, "SendAlert", kDword, 0),
    Tweak("EnaWinLogSysCrash", "Enable Windows Logs a System Crash", "Windows NT/2000/XP"),
    ReadValue(K2, "LogEvent", kDword, "1"),
    On, Set(K2, "LogEvent", kDword, 1),
    Off, Set(K2, "LogEvent", kDword, 0),
    Tweak("CreatSysCrashDumpFile", "Create a System Crash Dump File", "Windows NT/2000/XP"),
    ReadValue(K2, "CrashDumpEnabled", kDword, "1"),
    On, Set(K2, "CrashDumpEnabled", kDword, 1),
    Off, Set(K2, "CrashDumpEnabled", kDword, 0),
    Tweak("OverDumpCreaMeth", "Overwrite Dump Creation Method on system crash occurs", "Windows NT/2000/XP"),
    ReadValue(K2, "Overwrite", kDword, "1"),
    On, Set(K2, "Overwrite", kDword, 1),
    Off, Set(K2, "Overwrite", kDword, 0),
};

}  // namespace crash_control

namespace logging {

// Machine-wide RasMan parameters key. Its Logging value is separate from the Logging value in the
// PPP key K4, since they sit in different keys.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\RasMan\\Parameters"};
// Machine-wide policy System key. verbosestatus and DisableStatusMessages move opposite: on writes
// 1 and 0, off writes 0 and 1.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// Machine-wide Diagnostics key holding four RunDiagnosticLogging DWORDs, all set to 1 on and 0 off
// in one list.
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Diagnostics"};
// Machine-wide RasMan PPP key; Logging is a DWORD with 1 on and 0 off.
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Services\\RasMan\\PPP"};
// Machine-wide EventLog service key; RestrictGuestAccess is written on this key itself, 1 on and 0
// off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Services\\EventLog"};
// Machine-wide Oakley key under PolicyAgent; EnableLogging is a DWORD with 1 on and 0 off.
constexpr Key K6{HKLM, "SYSTEM\\CurrentControlSet\\Services\\PolicyAgent\\Oakley"};
// Machine-wide MSSQLServer key. NumErrorLogs is 20 on and 7 off with read text "20", so any other
// count reads as off.
constexpr Key K7{HKLM, "SOFTWARE\\Microsoft\\MSSQLServer\\MSSQLServer"};

// FillLogging, ApplyLogging: "Logging"
constexpr Entry kLogging[] = {
    Tweak("EnaRASdeviLogging", "Enable Remote Access Service (RAS) Device Logging", "Windows NT/2000"),
    ReadValue(K1, "Logging", kDword, "1"),
    On, Set(K1, "Logging", kDword, 1),
    Off, Set(K1, "Logging", kDword, 0),
    // Reads only the first of the two values it writes.
    Tweak("ShoVerboseSecStaMess", "Show Verbose Security Status Messages", "Windows 2000/XP"),
    ReadValue(K2, "verbosestatus", kDword, "1"),
    On, Set(K2, "verbosestatus", kDword, 1), Set(K2, "DisableStatusMessages", kDword, 0),
    Off, Set(K2, "verbosestatus", kDword, 0), Set(K2, "DisableStatusMessages", kDword, 1),
    // Reads only the first of the four values it writes.
    Tweak("EnaUseEnvirnEventLoggging", "Enable User Environment Event Logging", "Windows 2000/XP"),
    ReadValue(K3, "RunDiagnosticLoggingGlobal", kDword, "1"),
    On, Set(K3, "RunDiagnosticLoggingGlobal", kDword, 1), Set(K3, "RunDiagnosticLoggingGroupPolicy", kDword, 1), Set(K3, "RunDiagnosticLoggingAppDeploy", kDword, 1), Set(K3, "RunDiagnosticLoggingIntelliMirror", kDword, 1),
    Off, Set(K3, "RunDiagnosticLoggingGlobal", kDword, 0), Set(K3, "RunDiagnosticLoggingGroupPolicy", kDword, 0), Set(K3, "RunDiagnosticLoggingAppDeploy", kDword, 0), Set(K3, "RunDiagnosticLoggingIntelliMirror", kDword, 0),
    Tweak("EnaRASPPPLoging", "Enable Remote Access Service (RAS) PPP Logging", "Windows NT/2000"),
    ReadValue(K4, "Logging", kDword, "1"),
    On, Set(K4, "Logging", kDword, 1),
    Off, Set(K4, "Logging", kDword, 0),
    Tweak("RestAccessEventLog", "Restrict Access to the Event Logs", "Windows NT/2000/XP"),
    ReadValue(K5, "RestrictGuestAccess", kDword, "1"),
    On, Set(K5, "RestrictGuestAccess", kDword, 1),
    Off, Set(K5, "RestrictGuestAccess", kDword, 0),
    Tweak("CreatOakleyLog", "Create a Oakley Log for IPSec Troubleshooting", "Windows 2000"),
    ReadValue(K6, "EnableLogging", kDword, "1"),
    On, Set(K6, "EnableLogging", kDword, 1),
    Off, Set(K6, "EnableLogging", kDword, 0),
    Tweak("ChanNumSQLErrorLog", "Change the Number of SQL Server Error Logs", "Windows NT/2000/XP"),
    ReadValue(K7, "NumErrorLogs", kDword, "20"),
    On, Set(K7, "NumErrorLogs", kDword, 20),
    Off, Set(K7, "NumErrorLogs", kDword, 7),
};

}  // namespace logging

namespace repair {

// Per-user marker key below Explorer whose presence RepTaskBar reads. On creates it only after
// deleting K2, and off deletes just this marker.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Test"};
// Per-user StuckRects2 key, deleted as a whole by RepTaskBar's on list. Off never recreates it.
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StuckRects2"};
// Per-user Internet Explorer Main key; "Use StyleSheets", with its space, is "Yes" on and "No"
// off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Internet Explorer\\Main"};
// Per-user marker key below Regedit whose presence RepRegEditor reads. On creates it only after
// the three value deletions in K5, and off deletes just this marker.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit\\Test"};
// Per-user Regedit applet key holding FindFlags, LastKey and View. Only the on list touches it, by
// deleting those values; off never restores them.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\Regedit"};

// FillRepair, ApplyRepair: "Repair"
constexpr Entry kRepair[] = {
    // Marker key "Test"; on first deletes StuckRects2.
    Tweak("RepTaskBar", "Repair the Taskbar if not Appearing on desktop", "All Windows"),
    ReadKeyExists(K1, "True", "true"),
    On, DeleteKey(K2), CreateKey(K1),
    Off, DeleteKey(K1),
    Tweak("RepIEprintError", "Repair Internet Explorer Printing Errors", "All Windows"),
    ReadValue(K3, "Use StyleSheets", kSz, "Yes"),
    On, Set(K3, "Use StyleSheets", kSz, "Yes"),
    Off, Set(K3, "Use StyleSheets", kSz, "No"),
    // Marker key "Test"; on first deletes three Regedit values.
    Tweak("RepRegEditor", "Repair the Registry Editor", "Windows 2000/Me/XP"),
    ReadKeyExists(K4, "True", "true"),
    On, DeleteValue(K5, "FindFlags"), DeleteValue(K5, "LastKey"), DeleteValue(K5, "View"), CreateKey(K4),
    Off, DeleteKey(K4),
};

}  // namespace repair

// clang-format on

constexpr PageTable kWindowsPages[] = {
    {"Windows", "FillWindows", "ApplyWindows", windows::kWindows},
    {"Accessories", "FillAccessories", "ApplyAccessories", accessories::kAccessories},
    {"Command Processor", "FillCommandProcessor", "ApplyCommandProcessor",
     command_processor::kCommandProcessor},
    {"Dr Watson", "FillDrWatson", "ApplyDrWatson", dr_watson::kDrWatson},
    {"Registry Editor", "FillRegistryEditor", "ApplyRegistryEditor",
     registry_editor::kRegistryEditor},
    {"Task Scheduler", "FillTaskScheduler", "ApplyTaskScheduler", task_scheduler::kTaskScheduler},
    {"Windows Installer", "FillWindowsInstaller", "ApplyWindowsInstaller",
     windows_installer::kWindowsInstaller},
    {"Appearance and Display", "FillAppearanceDisplay", "ApplyAppearanceDisplay",
     appearance_display::kAppearanceDisplay},
    {"Icons and Fonts", "FillIconsFonts", "ApplyIconsFonts", icons_fonts::kIconsFonts},
    {"Menus and Windows", "FillMenusWindows", "ApplyMenusWindows", menus_windows::kMenusWindows},
    {"Desktop", "FillWinDesktop", "ApplyWinDesktop", win_desktop::kWinDesktop},
    {"Explorer", "FillWinExplorer", "ApplyWinExplorer", win_explorer::kWinExplorer},
    {"File System", "FillFileSystem", "ApplyFileSystem", file_system::kFileSystem},
    {"Caching and Memory", "FillCachingMemory", "ApplyCachingMemory",
     caching_memory::kCachingMemory},
    {"Files and Shortcuts", "FillFilesShortcuts", "ApplyFilesShortcuts",
     files_shortcuts::kFilesShortcuts},
    {"Maintenance", "FillMaintenance", "ApplyMaintenance", maintenance::kMaintenance},
    {"Login and Authentications", "FillWinLoginAuthentications", "ApplyWinLoginAuthentications",
     win_login_authentications::kWinLoginAuthentications},
    {"StartMenu and Taskbar", "FillWinStartMenuTaskbar", "ApplyWinStartMenuTaskbar",
     win_start_menu_taskbar::kWinStartMenuTaskbar},
    {"Document and Folder", "FillWinDocumentFolder", "ApplyWinDocumentFolder",
     win_document_folder::kWinDocumentFolder},
    {"Taskbar", "FillTaskbar", "ApplyTaskbar", taskbar::kTaskbar},
    {"Startup and Shutdown", "FillStartupShutdown", "ApplyStartupShutdown",
     startup_shutdown::kStartupShutdown},
    {"Systems", "FillWinSystems", "ApplyWinSystems", win_systems::kWinSystems},
    {"Scripts", "FillScripts", "ApplyScripts", scripts::kScripts},
    {"Services", "FillServices", "ApplyServices", services::kServices},
    {"Windows File Checker", "FillWindowsFileChecker", "ApplyWindowsFileChecker",
     windows_file_checker::kWindowsFileChecker},
    {"Troubleshooting", "FillTroubleshooting", "ApplyTroubleshooting",
     troubleshooting::kTroubleshooting},
    {"Crash Control", "FillCrashControl", "ApplyCrashControl", crash_control::kCrashControl},
    {"Logging", "FillLogging", "ApplyLogging", logging::kLogging},
    {"Repair", "FillRepair", "ApplyRepair", repair::kRepair},
};
// Checked at compile time: if MatchesPageList finds that this table and the page list of
// Category::kWindows differ, the build stops. A page added to or removed from one must therefore
// be matched in the other.
static_assert(MatchesPageList(Category::kWindows, kWindowsPages));

}  // namespace

// The span views the 29 pages of kWindowsPages in catalogue order without copying them. The array
// is a namespace-scope constexpr object with static storage duration, so the span stays valid for
// the whole run of the program.
std::span<const PageTable> WindowsPages() { return kWindowsPages; }

}  // namespace tweaks
