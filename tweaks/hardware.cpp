// The Hardware category: its pages in catalogue order, each tweak with its
// read side and its on and off lists, exactly as the program writes them.
#include "tweaks/category_tables.h"

namespace tweaks {
namespace {

// clang-format off
// One tweak is four lines, its heading, its read and its two lists.

namespace hardware_disk_drives {

// DisPlugnPlay reads and writes this key's "Start" DWORD: 4 when on, 3 when off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\upnphost"};
// Two tweaks share this key. Each writes its own string value, "1" when on and "0" when off.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment"};
// RemoveEject writes EjectableDocks 0 to switch on and 1 to switch off, so on is the lower number
// here.
constexpr Key K3{HKLM, "SYSTEM\\CurrentControlSet\\Control\\IDConfigDB\\CurrentDockInfo"};
// DisPCCardWarning keeps PCMCIAFlags at 0 for on and 1 for off.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Applets\\SysTray"};
// DisBeepError's read compares Beep with the text "No". The off list writes "yes".
constexpr Key K5{HKCU, "Control Panel\\Sound"};
// PowerOfShutdown writes PowerdownAfterShutdown as the string "1" or "0".
constexpr Key K6{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// The Disk Drives page begins here. EnaIEEE1394toDynamic sets this key's DWORD to 1 for on and 0
// for off.
constexpr Key K7{HKLM, "System\\CurrentControlSet\\Services\\Dmadmin\\Parameters"};
// EnaLBASupport writes EnableBigLba 1 for on and 0 for off.
constexpr Key K8{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Atapi\\Parameters"};
// The Processor and Motherboard page declares this same path again as its own constant for
// EnableUDMA66.
constexpr Key K9{HKLM, "System\\CurrentControlSet\\Control\\Class\\{4D36E96A-E325-11CE-BFC1-08002BE10318}\\0000"};
// DisCDautorun's on list writes Autorun 1 and its off list writes 0.
constexpr Key K10{HKLM, "SYSTEM\\CurrentControlSet\\Services\\CDRom"};
// VirtualHDIRQ is a binary value. The read compares it with the same byte text the on list writes.
constexpr Key K11{HKLM, "System\\CurrentControlSet\\Control\\FileSystem"};
// DisHDFreSpaceWarning writes DiskSpaceThreshold 0 for on and 10 for off.
constexpr Key K12{HKLM, "System\\CurrentControlSet\\Services\\LanmanServer\\Parameters"};
// DisCDBurning sets NoCDBurning 1 for on and 0 for off.
constexpr Key K13{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};

// FillHardware, ApplyHardware: "Hardware"
constexpr Entry kHardware[] = {
    Tweak("DisPlugnPlay", "Disable Universal Plug and Play Services", "Windows XP"),
    ReadValue(K1, "Start", kDword, "4"),
    On, Set(K1, "Start", kDword, 4),
    Off, Set(K1, "Start", kDword, 3),
    Tweak("ShowDeviceDetail", "Show Detailed Information in Device Manager", "Windows 2000/XP"),
    ReadValue(K2, "DEVMGR_SHOW_DETAILS", kSz, "1"),
    On, Set(K2, "DEVMGR_SHOW_DETAILS", kSz, "1"),
    Off, Set(K2, "DEVMGR_SHOW_DETAILS", kSz, "0"),
    Tweak("RemoveEject", "Remove the Eject Option from the Start Menu ", "Windows 2000"),
    ReadValue(K3, "EjectableDocks", kDword, "0"),
    On, Set(K3, "EjectableDocks", kDword, 0),
    Off, Set(K3, "EjectableDocks", kDword, 1),
    Tweak("ShowHiddenDevice", "Show All Hidden Devices in Device Manager", "Windows 2000/XP"),
    ReadValue(K2, "DEVMGR_SHOW_NONPRESENT_DEVICES", kSz, "1"),
    On, Set(K2, "DEVMGR_SHOW_NONPRESENT_DEVICES", kSz, "1"),
    Off, Set(K2, "DEVMGR_SHOW_NONPRESENT_DEVICES", kSz, "0"),
    Tweak("DisPCCardWarning", "Disable PC Card Removal Warnings", "All Windows"),
    ReadValue(K4, "PCMCIAFlags", kDword, "0"),
    On, Set(K4, "PCMCIAFlags", kDword, 0),
    Off, Set(K4, "PCMCIAFlags", kDword, 1),
    Tweak("DisBeepError", "Disable PC Speaker Beeping on Errors", "All Windows"),
    ReadValue(K5, "Beep", kSz, "No"),
    On, Set(K5, "Beep", kSz, "No"),
    Off, Set(K5, "Beep", kSz, "yes"),
    Tweak("PowerOfShutdown", "Power the Computer Off After Shutdown", "Windows NT/2000/XP"),
    ReadValue(K6, "PowerdownAfterShutdown", kSz, "1"),
    On, Set(K6, "PowerdownAfterShutdown", kSz, "1"),
    Off, Set(K6, "PowerdownAfterShutdown", kSz, "0"),
};

// FillDiskDrives, ApplyDiskDrives: "Disk Drives"
constexpr Entry kDiskDrives[] = {
    Tweak("EnaIEEE1394toDynamic", "Convert an IEEE 1394 Device to a Dynamic Disk Drive", "Windows XP"),
    ReadValue(K7, "EnableDynamicConversionFor1394", kDword, "1"),
    On, Set(K7, "EnableDynamicConversionFor1394", kDword, 1),
    Off, Set(K7, "EnableDynamicConversionFor1394", kDword, 0),
    Tweak("EnaLBASupport", "Enable 48-bit LBA Support for Large Hard Drives", "Windows 2000/XP"),
    ReadValue(K8, "EnableBigLba", kDword, "1"),
    On, Set(K8, "EnableBigLba", kDword, 1),
    Off, Set(K8, "EnableBigLba", kDword, 0),
    Tweak("EnaUDMA66", "Enable UDMA66 Mode on Intel Chipsets", "Windows 2000/XP"),
    ReadValue(K9, "EnableUDMA66", kDword, "1"),
    On, Set(K9, "EnableUDMA66", kDword, 1),
    Off, Set(K9, "EnableUDMA66", kDword, 0),
    Tweak("DisCDautorun", "Control the CD-ROM Autorun Function", "Windows NT/2000/XP"),
    ReadValue(K10, "Autorun", kDword, "1"),
    On, Set(K10, "Autorun", kDword, 1),
    Off, Set(K10, "Autorun", kDword, 0),
    Tweak("DisHDInterrupt", "Configure Protected-Mode Hard Disk Interrupt Handling ", "Windows 95/98/Me"),
    ReadValue(K11, "VirtualHDIRQ", kBinary, "00 00 00 00"),
    On, Set(K11, "VirtualHDIRQ", kBinary, "00 00 00 00"),
    Off, Set(K11, "VirtualHDIRQ", kBinary, "01 00 00 00"),
    Tweak("DisHDFreSpaceWarning", "Hard Disk Free Space Warning", "Windows NT/2000/XP"),
    ReadValue(K12, "DiskSpaceThreshold", kDword, "0"),
    On, Set(K12, "DiskSpaceThreshold", kDword, 0),
    Off, Set(K12, "DiskSpaceThreshold", kDword, 10),
    Tweak("DisCDBurning", "Disable CD Burning", "Windows XP/VISTA"),
    ReadValue(K13, "NoCDBurning", kDword, "1"),
    On, Set(K13, "NoCDBurning", kDword, 1),
    Off, Set(K13, "NoCDBurning", kDword, 0),
};

}  // namespace hardware_disk_drives

namespace mice_keyboards {

// Several tweaks on this page write string values here from number Data, such as DoubleClickHeight
// 10. Their read compares the stored text with the digits, "10".
constexpr Key K1{HKCU, "Control Panel\\Mouse"};
// Four tweaks use this key. ChanKeyPreference writes KeyboardDelay and KeyboardSpeed but reads
// only KeyboardDelay, so the speed alone never decides whether the row is on.
constexpr Key K2{HKCU, "Control Panel\\Desktop"};
// DisWinkey writes the binary "Scancode Map" value. Its read compares the value with the on list's
// byte text, entry for entry.
constexpr Key K3{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Keyboard Layout"};
// DeteDblClick writes UseDoubleClickTimer as a string from the numbers 1 and 0.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Two tweaks share this key: EnableWheelDetection is 2 when on and 0 when off, and SampleRate is
// 100 when on and 60 when off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Services\\i8042prt\\Parameters"};
// ChangKeybordBuffer writes KeyboardDataQueueSize 200 for on and 100 for off.
constexpr Key K6{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Kbdclass\\Parameters"};
// ChanMousBuffer mirrors the keyboard tweak with MouseDataQueueSize 200 and 100.
constexpr Key K7{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Mouclass\\Parameters"};

// FillMiceKeyboards, ApplyMiceKeyboards: "Mice and Keyboards"
constexpr Entry kMiceKeyboards[] = {
    Tweak("ChanDblClickSensity", "Change Mouse Double-Click Sensitivity to 10x10(Size in Pixels)", "All Windows"),
    ReadValue(K1, "DoubleClickHeight", kSz, "10"),
    On, Set(K1, "DoubleClickHeight", kSz, 10), Set(K1, "DoubleClickWidth", kSz, 10),
    Off, Set(K1, "DoubleClickHeight", kSz, 4), Set(K1, "DoubleClickWidth", kSz, 4),
    Tweak("ChanMouseScroll", "Change Mouse Wheel Scroll Settings to 7 lines on each rotation of wheel", "All Windows"),
    ReadValue(K2, "WheelScrollLines", kSz, "7"),
    On, Set(K2, "WheelScrollLines", kSz, 7),
    Off, Set(K2, "WheelScrollLines", kSz, 3),
    Tweak("EnaActiveiWinTrack", "Enable Active Window Tracking", "All Windows"),
    ReadValue(K2, "ActiveWindowTracking", kSz, "1"),
    On, Set(K2, "ActiveWindowTracking", kSz, "1"),
    Off, Set(K2, "ActiveWindowTracking", kSz, "0"),
    Tweak("ChanKeyPreference", "Change the Keyboard Preferences", "All Windows"),
    ReadValue(K2, "KeyboardDelay", kSz, "1"),
    On, Set(K2, "KeyboardDelay", kSz, 1), Set(K2, "KeyboardSpeed", kSz, 30),
    Off, Set(K2, "KeyboardDelay", kSz, 4), Set(K2, "KeyboardSpeed", kSz, 40),
    Tweak("IncrKeyResponcetime", "Increase Application Keyboard Response Time", "Windows 95/98/Me"),
    ReadValue(K2, "CursorBlinkRate", kSz, "590"),
    On, Set(K2, "CursorBlinkRate", kSz, 590),
    Off, Set(K2, "CursorBlinkRate", kSz, 530),
    Tweak("DisWinkey", "Disable the Windows Key", "Windows NT/2000/XP"),
    ReadValue(K3, "Scancode Map", kBinary, "00 00 00 00 00 00 00 00 03 00 00 00 00 00 5B E0 00 00 5C E0 00 00 00 00"),
    On, Set(K3, "Scancode Map", kBinary, "00 00 00 00 00 00 00 00 03 00 00 00 00 00 5B E0 00 00 5C E0 00 00 00 00"),
    Off, Set(K3, "Scancode Map", kBinary, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 0 00 00 00 00 00 00 00 00 00"),
    Tweak("DeteDblClick", "Detect Accidental Double Clicks", "All Windows"),
    ReadValue(K4, "UseDoubleClickTimer", kSz, "1"),
    On, Set(K4, "UseDoubleClickTimer", kSz, 1),
    Off, Set(K4, "UseDoubleClickTimer", kSz, 0),
    Tweak("ChanWheeMouseDetec", "Enable Change Wheel Mouse Detection", "Windows NT/2000/XP"),
    ReadValue(K5, "EnableWheelDetection", kDword, "2"),
    On, Set(K5, "EnableWheelDetection", kDword, 2),
    Off, Set(K5, "EnableWheelDetection", kDword, 0),
    Tweak("ChanPS2PortRate", "PS2 Mouse Port Rate Adjustment to 100", "Windows NT"),
    ReadValue(K5, "SampleRate", kDword, "100"),
    On, Set(K5, "SampleRate", kDword, 100),
    Off, Set(K5, "SampleRate", kDword, 60),
    Tweak("ChangKeybordBuffer", "Change the Keyboard Buffer Size to 200", "Windows NT/2000/XP"),
    ReadValue(K6, "KeyboardDataQueueSize", kDword, "200"),
    On, Set(K6, "KeyboardDataQueueSize", kDword, 200),
    Off, Set(K6, "KeyboardDataQueueSize", kDword, 100),
    Tweak("ChanMousBuffer", "Change the Mouse Buffer Size to 200", "Windows NT/2000/XP"),
    ReadValue(K7, "MouseDataQueueSize", kDword, "200"),
    On, Set(K7, "MouseDataQueueSize", kDword, 200),
    Off, Set(K7, "MouseDataQueueSize", kDword, 100),
    Tweak("EnaPointerTail", "Display Mouse Pointer Trails ", "All Windows"),
    ReadValue(K1, "MouseTrails", kSz, "4"),
    On, Set(K1, "MouseTrails", kSz, "4"),
    Off, Set(K1, "MouseTrails", kSz, "0"),
    Tweak("EnaReverMouseClick", "Reverse the Mouse Buttons", "All Windows"),
    ReadValue(K1, "SwapMouseButtons", kSz, "1"),
    On, Set(K1, "SwapMouseButtons", kSz, 1),
    Off, Set(K1, "SwapMouseButtons", kSz, 0),
    Tweak("EnaMoueSnapto", "Enable Mouse Snap To Feature", "All Windows"),
    ReadValue(K1, "SnapToDefaultButton", kSz, "1"),
    On, Set(K1, "SnapToDefaultButton", kSz, 1),
    Off, Set(K1, "SnapToDefaultButton", kSz, 0),
};

}  // namespace mice_keyboards

namespace modems_communications {

// EnaLoadBalance writes the DWORD RandomAdapter here. EnaRandomAdapter writes a value of the same
// name under another key.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\NetBT\\Parameters"};
// EnaUnimodemSupport writes EnableUnimodem 1 for on and 0 for off.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\RAS\\PROTOCOLS"};
// EnaPCMCIASupport writes EnablePowerManagement 1 for on and 0 for off.
constexpr Key K3{HKLM, "System\\CurrentControlSet\\Services\\VxD\\VCOMM"};
// EnaRandomAdapter's RandomAdapter lives here, apart from the one written by EnaLoadBalance.
constexpr Key K4{HKLM, "System\\CurrentControlSet\\Services\\VxD\\MSTCP"};
// EnaOnboarProcessor treats DisableTaskOffload 0 as on and 1 as off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters"};
// DisAutoConnection writes EnableRemoteConnect as the one-letter texts "N" for on and "Y" for off.
constexpr Key K6{HKLM, "SOFTWARE\\Microsoft\\Ole"};
// The placeholder "{Adapter}" stays in the path as written. ConTCPIPSetting's lists write three
// binary values under it.
constexpr Key K7{HKLM, "SYSTEM\\CurrentControlSet\\Services\\{Adapter}\\Parameters\\Tcpip"};

// FillModemsCommunications, ApplyModemsCommunications: "Modems and Communications"
constexpr Entry kModemsCommunications[] = {
    Tweak("EnaLoadBalance", "Enable Load Balance Network Adapters", "All Windows"),
    ReadValue(K1, "RandomAdapter", kDword, "1"),
    On, Set(K1, "RandomAdapter", kDword, 1),
    Off, Set(K1, "RandomAdapter", kDword, 0),
    Tweak("EnaUnimodemSupport", "Enable Configuring Unimodem Support", "Windows NT"),
    ReadValue(K2, "EnableUnimodem", kDword, "1"),
    On, Set(K2, "EnableUnimodem", kDword, 1),
    Off, Set(K2, "EnableUnimodem", kDword, 0),
    Tweak("EnaPCMCIASupport", "Enable PCMCIA Network Power Management", "(Windows 95/98/Me"),
    ReadValue(K3, "EnablePowerManagement", kDword, "1"),
    On, Set(K3, "EnablePowerManagement", kDword, 1),
    Off, Set(K3, "EnablePowerManagement", kDword, 0),
    Tweak("EnaRandomAdapter", "Enable Random Adapter Responses ", "Windows 95/98/Me"),
    ReadValue(K4, "RandomAdapter", kDword, "1"),
    On, Set(K4, "RandomAdapter", kDword, 1),
    Off, Set(K4, "RandomAdapter", kDword, 0),
    Tweak("EnaOnboarProcessor", "Enable the Network Adapter Onboard Processor", "Windows 2000/XP"),
    ReadValue(K5, "DisableTaskOffload", kDword, "0"),
    On, Set(K5, "DisableTaskOffload", kDword, 0),
    Off, Set(K5, "DisableTaskOffload", kDword, 1),
    Tweak("DisAutoConnection", "Disable Automatic Modem Connections at Startup", "All Windows"),
    ReadValue(K6, "EnableRemoteConnect", kSz, "N"),
    On, Set(K6, "EnableRemoteConnect", kSz, "N"),
    Off, Set(K6, "EnableRemoteConnect", kSz, "Y"),
    Tweak("ConTCPIPSetting", "Enable the TCP/IP Settings of a Network Adapter ", "Windows NT/2000/XP"),
    ReadValue(K7, "DefaultGateway", kBinary, "00"),
    On, Set(K7, "IPAddress", kBinary, "30 2e 30 2e 30 2e 30 00 00"), Set(K7, "SubnetMask", kBinary, "30 2e 30 2e 30 2e 30 00 00"), Set(K7, "DefaultGateway", kBinary, "00"),
    Off, Set(K7, "IPAddress", kBinary, "00"), Set(K7, "SubnetMask", kBinary, "00"), Set(K7, "DefaultGateway", kBinary, "00"),
};

}  // namespace modems_communications

namespace printers_plotters {

// This key and the path five lines down differ only in letter case. Each is its own constant, and
// every tweak uses the one it names.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Print"};
// The bracketed "[office version]" part is passed as written. EnaWideTextPrint writes
// NoWideTextPrinting as a string from the numbers 1 and 0.
constexpr Key K2{HKCU, "Software\\Microsoft\\Office\\[office version]\\Word\\Options"};
// DisWebPrint writes DisableWebPrinting 1 for on and 0 for off.
constexpr Key K3{HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows NT\\Printers"};
// Three tweaks use this key: EventLog, where 0 is on, and NetPopup and NetPopupToComputer, where 1
// is on.
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Print\\Providers"};
// SchedulerThreadPriority, DisableServerThread and BeepEnabled are read here.
// EnaBeepOnPrintError's on list writes BeepEnabled through the other-case constant instead.
constexpr Key K5{HKLM, "System\\CurrentControlSet\\Control\\Print"};
// ShowCascadingPrintFolder writes CascadePrinters as "Yes" or "No". The same path is declared
// separately on the Mice and Keyboards page.
constexpr Key K6{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};

// FillPrintersPlotters, ApplyPrintersPlotters: "Printers and Plotters"
constexpr Entry kPrintersPlotters[] = {
    Tweak("ChanPritSpolPrity", "Change the Printer Spooler Priority ", "Windows NT/2000/XP/VISTA"),
    ReadValue(K1, "SpoolerPriority", kDword, "1"),
    On, Set(K1, "SpoolerPriority", kDword, 1),
    Off, Set(K1, "SpoolerPriority", kDword, 0),
    Tweak("EnaWideTextPrint", "Enable Wide Text Printing in Microsoft Word", "All Windows"),
    ReadValue(K2, "NoWideTextPrinting", kSz, "1"),
    On, Set(K2, "NoWideTextPrinting", kSz, 1),
    Off, Set(K2, "NoWideTextPrinting", kSz, 0),
    Tweak("DisWebPrint", "Disable Web Printing", "Windows 2000/XP"),
    ReadValue(K3, "DisableWebPrinting", kDword, "1"),
    On, Set(K3, "DisableWebPrinting", kDword, 1),
    Off, Set(K3, "DisableWebPrinting", kDword, 0),
    Tweak("DisPrintJobNotiViewr", "Disable Print Job Notification in Event Viewer", "Windows NT/2000/XP/VISTA"),
    ReadValue(K4, "EventLog", kDword, "0"),
    On, Set(K4, "EventLog", kDword, 0),
    Off, Set(K4, "EventLog", kDword, 1),
    Tweak("DefinSheduPrity", "Define the Scheduler Priority", "Windows NT/2000/XP/VISTA"),
    ReadValue(K5, "SchedulerThreadPriority", kDword, "1"),
    On, Set(K5, "SchedulerThreadPriority", kDword, 1),
    Off, Set(K5, "SchedulerThreadPriority", kDword, 0),
    Tweak("DisPrintServerTred", "Disable the Printer Server Browse Thread", "Windows NT/2000/XP/VISTA"),
    ReadValue(K5, "DisableServerThread", kDword, "1"),
    On, Set(K5, "DisableServerThread", kDword, 1),
    Off, Set(K5, "DisableServerThread", kDword, 0),
    Tweak("EnaBeepOnPrintError", "Beep on Printer Errors", "Windows NT/2000/XP/VISTA"),
    ReadValue(K5, "BeepEnabled", kDword, "1"),
    On, Set(K1, "BeepEnabled", kDword, 1),
    Off, Set(K5, "BeepEnabled", kDword, 0),
    Tweak("EnaPrintJobNotifica", "Enable Print Job Notification Messages", "Windows NT/2000/XP/VISTA"),
    ReadValue(K4, "NetPopup", kDword, "1"),
    On, Set(K4, "NetPopup", kDword, 1),
    Off, Set(K4, "NetPopup", kDword, 0),
    Tweak("WherePrintNotification", "Display Printer Notifications to Users Computer", "Windows NT/2000/XP/VISTA"),
    ReadValue(K4, "NetPopupToComputer", kDword, "1"),
    On, Set(K4, "NetPopupToComputer", kDword, 1),
    Off, Set(K4, "NetPopupToComputer", kDword, 0),
    Tweak("SpcyPrintBrowsTimout", "Set Printer Browser Timeout to 1200000 ms", "Windows NT/2000/XP/VISTA"),
    ReadValue(K1, "NetPrinterDecayPeriod", kDword, "1200000"),
    On, Set(K1, "NetPrinterDecayPeriod", kDword, 1200000),
    Off, Set(K1, "NetPrinterDecayPeriod", kDword, 3600000),
    Tweak("PrintServerBrodTimout", "Set Print Server Broadcast Timeout to 300000 ms ", "Windows NT/2000/XP/VISTA"),
    ReadValue(K1, "ServerThreadTimeout", kDword, "300000"),
    On, Set(K1, "ServerThreadTimeout", kDword, 300000),
    Off, Set(K1, "ServerThreadTimeout", kDword, 600000),
    Tweak("ShowCascadingPrintFolder", "Show Cascading Printers Folder", "Windows 2000/Me/XP/VISTA"),
    ReadValue(K6, "CascadePrinters", kSz, "Yes"),
    On, Set(K6, "CascadePrinters", kSz, "Yes"),
    Off, Set(K6, "CascadePrinters", kSz, "No"),
};

}  // namespace printers_plotters

namespace processor_motherboard {

// IncUSBPolling writes IdleEnable 1 for on and 0 for off.
constexpr Key K1{HKLM, "System\\CurrentControlSet\\Services\\Class\\Usb\\0000"};
// Four tweaks share this key. LargePageMinimum's on value is -1, and its read compares the stored
// value with the text "-1". MnangPageNonPagePool writes two values but reads only PagedPoolSize.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management"};
// CPUPriority uses 1 for on and 3 for off. SysBordMemOptimize writes three values the same way but
// reads only PCIConcur.
constexpr Key K3{HKLM, "System\\CurrentControlSet\\Services\\VxD\\BIOS"};
// EnaUDMS66IntelChipset writes the same value name, EnableUDMA66, that the Disk Drives page writes
// under its copy of this path.
constexpr Key K4{HKLM, "System\\CurrentControlSet\\Control\\Class\\{4D36E96A-E325-11CE-BFC1-08002BE10318}\\0000"};
// ManageNativeProcessor writes HackFlags 1 for on and 0 for off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Services\\P3\\Parameters"};

// FillProcessorMotherboard, ApplyProcessorMotherboard: "Processor and Motherboard"
constexpr Entry kProcessorMotherboard[] = {
    Tweak("IncUSBPolling", "Increase the USB Polling Interval", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "IdleEnable", kDword, "1"),
    On, Set(K1, "IdleEnable", kDword, 1),
    Off, Set(K1, "IdleEnable", kDword, 0),
    Tweak("OptiSecondLeCach", "Optimize Large Second Level Cache", "Windows NT/2000/XP"),
    ReadValue(K2, "SecondLevelDataCache", kDword, "512"),
    On, Set(K2, "SecondLevelDataCache", kDword, 512),
    Off, Set(K2, "SecondLevelDataCache", kDword, 256),
    Tweak("ManageCPUTaskPrity", "Manage the CPU Task Priority", "Windows 95/98/Me"),
    ReadValue(K3, "CPUPriority", kDword, "1"),
    On, Set(K3, "CPUPriority", kDword, 1),
    Off, Set(K3, "CPUPriority", kDword, 3),
    Tweak("SysBordMemOptimize", "System Board and Memory Optimizations", "Windows 95/98/Me"),
    ReadValue(K3, "PCIConcur", kDword, "1"),
    On, Set(K3, "PCIConcur", kDword, 1), Set(K3, "FastDRAM", kDword, 1), Set(K3, "AGPConcur", kDword, 1),
    Off, Set(K3, "PCIConcur", kDword, 3), Set(K3, "FastDRAM", kDword, 3), Set(K3, "AGPConcur", kDword, 3),
    Tweak("FixAtholonHanging", "Fix Problem with Athlon Hanging AGP Programs", "Windows 2000/XP"),
    ReadValue(K2, "LargePageMinimum", kDword, "-1"),
    On, Set(K2, "LargePageMinimum", kDword, -1),
    Off, Set(K2, "LargePageMinimum", kDword, 0),
    Tweak("EnaUDMS66IntelChipset", "Enable UDMA66 Mode on Intel Chipsets", "Windows 2000/XP"),
    ReadValue(K4, "EnableUDMA66", kDword, "1"),
    On, Set(K4, "EnableUDMA66", kDword, 1),
    Off, Set(K4, "EnableUDMA66", kDword, 0),
    Tweak("ManageNativeProcessor", "Manage Native Processor Performance Control", "Windows XP"),
    ReadValue(K5, "HackFlags", kDword, "1"),
    On, Set(K5, "HackFlags", kDword, 1),
    Off, Set(K5, "HackFlags", kDword, 0),
    Tweak("MnangPageNonPagePool", "Modify the Paged and Non Paged Pool Memory Sizes", "Windows NT/2000/XP"),
    ReadValue(K2, "PagedPoolSize", kDword, "512"),
    On, Set(K2, "PagedPoolSize", kDword, 512), Set(K2, "NonPagedPoolSize", kDword, 512),
    Off, Set(K2, "PagedPoolSize", kDword, 0), Set(K2, "NonPagedPoolSize", kDword, 0),
    Tweak("ImprovCorePerformce", "Improve Core System Performance ", "Windows NT/2000/XP"),
    ReadValue(K2, "DisablePagingExecutive", kDword, "1"),
    On, Set(K2, "DisablePagingExecutive", kDword, 1),
    Off, Set(K2, "DisablePagingExecutive", kDword, 0),
};

}  // namespace processor_motherboard

namespace video_graphics {

// Each of the ten DirectDraw tweaks reads and writes a DWORD named like the tweak itself. Every
// one of them writes 0 for on and 1 for off.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\DirectDraw"};
// DisDirect3D writes DisableDP2 1 for on and 0 for off.
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\Direct3D"};
// EnaSoftEmulation writes SoftwareOnly 1 for on and 0 for off.
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Direct3D\\Drivers"};

// FillVideoGraphics, ApplyVideoGraphics: "Video and Graphics"
constexpr Entry kVideoGraphics[] = {
    Tweak("DisableAGPSupport", "Disable AGP support", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "DisableAGPSupport", kDword, "0"),
    On, Set(K1, "DisableAGPSupport", kDword, 0),
    Off, Set(K1, "DisableAGPSupport", kDword, 1),
    Tweak("DisableMMX", "Disable MMX processor extensions", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "DisableMMX", kDword, "0"),
    On, Set(K1, "DisableMMX", kDword, 0),
    Off, Set(K1, "DisableMMX", kDword, 1),
    Tweak("DisableWiderSurfaces", "Disable Wider Surfaces support", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "DisableWiderSurfaces", kDword, "0"),
    On, Set(K1, "DisableWiderSurfaces", kDword, 0),
    Off, Set(K1, "DisableWiderSurfaces", kDword, 1),
    Tweak("DisableInactivate", " Disable dual-head video card debugging", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "DisableInactivate", kDword, "0"),
    On, Set(K1, "DisableInactivate", kDword, 0),
    Off, Set(K1, "DisableInactivate", kDword, 1),
    Tweak("EnablePrintScreen", "Enable Print Screen capture", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "EnablePrintScreen", kDword, "0"),
    On, Set(K1, "EnablePrintScreen", kDword, 0),
    Off, Set(K1, "EnablePrintScreen", kDword, 1),
    Tweak("ModeXOnly", "Use Mode-X for older video cards", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "ModeXOnly", kDword, "0"),
    On, Set(K1, "ModeXOnly", kDword, 0),
    Off, Set(K1, "ModeXOnly", kDword, 1),
    Tweak("ShowFrameRate", "Display the frame rate", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "ShowFrameRate", kDword, "0"),
    On, Set(K1, "ShowFrameRate", kDword, 0),
    Off, Set(K1, "ShowFrameRate", kDword, 1),
    Tweak("DisableNoSysLock", "Disable long-duration locks on video memory", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "DisableNoSysLock", kDword, "0"),
    On, Set(K1, "DisableNoSysLock", kDword, 0),
    Off, Set(K1, "DisableNoSysLock", kDword, 1),
    Tweak("ForceNoSysLock", "Force use of long-duration locks on video memory", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "ForceNoSysLock", kDword, "0"),
    On, Set(K1, "ForceNoSysLock", kDword, 0),
    Off, Set(K1, "ForceNoSysLock", kDword, 1),
    Tweak("EmulationOnly", "Enable software emulation layer for older video cards ", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "EmulationOnly", kDword, "0"),
    On, Set(K1, "EmulationOnly", kDword, 0),
    Off, Set(K1, "EmulationOnly", kDword, 1),
    Tweak("DisDirect3D", "Disable Direct3D", "Windows 98/Me/2000/XP"),
    ReadValue(K2, "DisableDP2", kDword, "1"),
    On, Set(K2, "DisableDP2", kDword, 1),
    Off, Set(K2, "DisableDP2", kDword, 0),
    Tweak("EnaSoftEmulation", "Enable Software Emulation", "Windows 98/Me/2000/XP"),
    ReadValue(K3, "SoftwareOnly", kDword, "1"),
    On, Set(K3, "SoftwareOnly", kDword, 1),
    Off, Set(K3, "SoftwareOnly", kDword, 0),
};

}  // namespace video_graphics

// clang-format on

constexpr PageTable kHardwarePages[] = {
    {"Hardware", "FillHardware", "ApplyHardware", hardware_disk_drives::kHardware},
    {"Disk Drives", "FillDiskDrives", "ApplyDiskDrives", hardware_disk_drives::kDiskDrives},
    {"Mice and Keyboards", "FillMiceKeyboards", "ApplyMiceKeyboards", mice_keyboards::kMiceKeyboards},
    {"Modems and Communications", "FillModemsCommunications", "ApplyModemsCommunications",
     modems_communications::kModemsCommunications},
    {"Printers and Plotters", "FillPrintersPlotters", "ApplyPrintersPlotters",
     printers_plotters::kPrintersPlotters},
    {"Processor and Motherboard", "FillProcessorMotherboard", "ApplyProcessorMotherboard",
     processor_motherboard::kProcessorMotherboard},
    {"Video and Graphics", "FillVideoGraphics", "ApplyVideoGraphics", video_graphics::kVideoGraphics},
};
// The build stops here unless these seven pages match the page list's Hardware entries, in order,
// tree text and row count. Each fill name must also pair with its apply name.
static_assert(MatchesPageList(Category::kHardware, kHardwarePages));

}  // namespace

// The span views the constant array, which lives for the whole program, so callers may keep it.
std::span<const PageTable> HardwarePages() { return kHardwarePages; }

}  // namespace tweaks
