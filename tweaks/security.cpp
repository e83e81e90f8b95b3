// The Security category: its pages in catalogue order, each tweak with its
// read side and its on and off lists, exactly as the program writes them.
#include "tweaks/category_tables.h"

namespace tweaks {
namespace {

// clang-format off
// One tweak is four lines, its heading, its read and its two lists.

namespace security {

// HKCU Explorer policy key, the busiest on this page: NoViewOnDrive, NoClose, NoWinKeys,
// NoWindowsUpdate and the multi-value run-as, folder-location and Run rows all write here. Read
// compares NoViewOnDrive's text with "4", so a stored 4 reads as on and a stored 1 reads as off,
// although off writes 0, not 1.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// HKCU System policy key, spelled "SOFTWARE" where the other tables write "Software"; registry
// paths ignore case, so it is the same key. Only DisableRegistryTools is written here, 1 on and 0
// off.
constexpr Key K2{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// HKLM key, so its writes may be refused for lack of rights, and ApplyPage then lists the row with
// rightsRefused. UpdateMode, Verbose and LoadBalance are written in that order, and a refusal does
// not stop the rest. If only Verbose is refused, the other two are still written. Because only
// UpdateMode is read, the row can show as on while it is still reported as not fully applied.
constexpr Key K3{HKLM, "System\\CurrentControlSet\\Control\\Update"};
// HKLM "Network\\Logon", the same path networks::sharing::K9 uses for other values. UserProfiles
// runs the other way from most rows: on writes 0, off writes 1, and Read answers on only for the
// text "0".
constexpr Key K4{HKLM, "Network\\Logon"};

// FillSecurity, ApplySecurity: "Security"
constexpr Entry kSecurity[] = {
    Tweak("PreAccessRootDrive", "Prevent Access to the Contents of Root Drive", "Windows 2000/Me/XP"),
    ReadValue(K1, "NoViewOnDrive", kDword, "4"),
    On, Set(K1, "NoViewOnDrive", kDword, 4),
    Off, Set(K1, "NoViewOnDrive", kDword, 0),
    Tweak("DisRegEditor", "Disable Registry Editor Tool", "All Windows"),
    ReadValue(K2, "DisableRegistryTools", kDword, "1"),
    On, Set(K2, "DisableRegistryTools", kDword, 1),
    Off, Set(K2, "DisableRegistryTools", kDword, 0),
    Tweak("DisShutDownComm", "Disable the ShutDown Command ", "All Windows"),
    ReadValue(K1, "NoClose", kDword, "1"),
    On, Set(K1, "NoClose", kDword, 1),
    Off, Set(K1, "NoClose", kDword, 0),
    Tweak("DisWinHotkeys", "Disable the Windows Hotkeys", "All Windows"),
    ReadValue(K1, "NoWinKeys", kDword, "1"),
    On, Set(K1, "NoWinKeys", kDword, 1),
    Off, Set(K1, "NoWinKeys", kDword, 0),
    Tweak("RestricWinUpdate", "Restrict Access to the Windows Update Feature ", "All Windows"),
    ReadValue(K1, "NoWindowsUpdate", kDword, "1"),
    On, Set(K1, "NoWindowsUpdate", kDword, 1),
    Off, Set(K1, "NoWindowsUpdate", kDword, 0),
    // Writes three values and reads only the first.
    Tweak("ManaSysPolicy", "Manage System Policy Updates", "Windows NT/2000/XP"),
    ReadValue(K3, "UpdateMode", kDword, "2"),
    On, Set(K3, "UpdateMode", kDword, 2), Set(K3, "Verbose", kDword, 1), Set(K3, "LoadBalance", kDword, 1),
    Off, Set(K3, "UpdateMode", kDword, 0), Set(K3, "Verbose", kDword, 0), Set(K3, "LoadBalance", kDword, 0),
    // Writes two values with opposite data and reads only the first.
    Tweak("ChanInstalCreSetting", "Change Alternate Installation Credential Settings", "Windows 2000/XP"),
    ReadValue(K1, "NoRunasInstallPrompt", kDword, "1"),
    On, Set(K1, "NoRunasInstallPrompt", kDword, 1), Set(K1, "PromptRunasInstallNetPath", kDword, 0),
    Off, Set(K1, "NoRunasInstallPrompt", kDword, 0), Set(K1, "PromptRunasInstallNetPath", kDword, 1),
    // Writes four values and reads only the first.
    Tweak("ResUserFolderLocation", "Restrict Changes to User Folder Locations", "Windows 2000/Me/XP"),
    ReadValue(K1, "DisablePersonalDirChange", kDword, "1"),
    On, Set(K1, "DisablePersonalDirChange", kDword, 1), Set(K1, "DisableMyPicturesDirChange", kDword, 1), Set(K1, "DisableMyMusicDirChange", kDword, 1), Set(K1, "DisableFavoritesDirChange", kDword, 1),
    Off, Set(K1, "DisablePersonalDirChange", kDword, 0), Set(K1, "DisableMyPicturesDirChange", kDword, 0), Set(K1, "DisableMyMusicDirChange", kDword, 0), Set(K1, "DisableFavoritesDirChange", kDword, 0),
    Tweak("DisUserProfile", "Disable User Profiles ", "Windows 95/98/Me"),
    ReadValue(K4, "UserProfiles", kDword, "0"),
    On, Set(K4, "UserProfiles", kDword, 0),
    Off, Set(K4, "UserProfiles", kDword, 1),
    // Writes four values and reads only the first.
    Tweak("DisRunComminRegistry", "Disable Run Commands Specified in the Registry ", "Windows 98/Me/2000/XP"),
    ReadValue(K1, "DisableLocalMachineRun", kDword, "1"),
    On, Set(K1, "DisableLocalMachineRun", kDword, 1), Set(K1, "DisableLocalMachineRunOnce", kDword, 1), Set(K1, "DisableCurrentUserRun", kDword, 1), Set(K1, "DisableCurrentUserRunOnce", kDword, 1),
    Off, Set(K1, "DisableLocalMachineRun", kDword, 0), Set(K1, "DisableLocalMachineRunOnce", kDword, 0), Set(K1, "DisableCurrentUserRun", kDword, 0), Set(K1, "DisableCurrentUserRunOnce", kDword, 0),
};

}  // namespace security

namespace active_desktop {

// HKCU Explorer policy key for ForceActiveDesktopOn, NoSetActiveDesktop, NoActiveDesktopChanges
// and NoActiveDesktop, each 1 on and 0 off and read against "1". Each namespace declares its own
// K1, so this constant is separate from every other K1 even where the path matches.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// ActiveDesktop policy key. EnaActiveDeskRect writes six values here in a fixed order and reads
// only NoComponents, so a change to any of the other five never shows in the tick.
// NoChangingWallpaper and NoHTMLWallPaper are single-value rows on the same key.
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\ActiveDesktop"};

// FillActiveDesktop, ApplyActiveDesktop: "Active Desktop"
constexpr Entry kActiveDesktop[] = {
    Tweak("ForcActiveDesktop", "Force the Use of Active Desktop", "All Windows"),
    ReadValue(K1, "ForceActiveDesktopOn", kDword, "1"),
    On, Set(K1, "ForceActiveDesktopOn", kDword, 1),
    Off, Set(K1, "ForceActiveDesktopOn", kDword, 0),
    // Writes six values and reads only the first.
    Tweak("EnaActiveDeskRect", "Enable Active Desktop Restrictions", "All Windows"),
    ReadValue(K2, "NoComponents", kDword, "1"),
    On, Set(K2, "NoComponents", kDword, 1), Set(K2, "NoAddingComponents", kDword, 1), Set(K2, "NoDeletingComponents", kDword, 1), Set(K2, "NoEditingComponents", kDword, 1), Set(K2, "NoCloseDragDropBands", kDword, 1), Set(K2, "NoMovingBands", kDword, 1),
    Off, Set(K2, "NoComponents", kDword, 0), Set(K2, "NoAddingComponents", kDword, 0), Set(K2, "NoDeletingComponents", kDword, 0), Set(K2, "NoEditingComponents", kDword, 0), Set(K2, "NoCloseDragDropBands", kDword, 0), Set(K2, "NoMovingBands", kDword, 0),
    Tweak("DisChanWallpaper", "Disable the ability to change wallpapers", "All Windows"),
    ReadValue(K2, "NoChangingWallpaper", kDword, "1"),
    On, Set(K2, "NoChangingWallpaper", kDword, 1),
    Off, Set(K2, "NoChangingWallpaper", kDword, 0),
    Tweak("RemActDeskfrmSettMenu", "Remove Active Desktop Options from the Settings Menu ", "All Windows"),
    ReadValue(K1, "NoSetActiveDesktop", kDword, "1"),
    On, Set(K1, "NoSetActiveDesktop", kDword, 1),
    Off, Set(K1, "NoSetActiveDesktop", kDword, 0),
    Tweak("ResChanActiDeskSeting", "Restrict Changes to Active Desktop Settings", "All Windows"),
    ReadValue(K1, "NoActiveDesktopChanges", kDword, "1"),
    On, Set(K1, "NoActiveDesktopChanges", kDword, 1),
    Off, Set(K1, "NoActiveDesktopChanges", kDword, 0),
    Tweak("DisActiveDesktop", "Disable Active Desktop", "All Windows"),
    ReadValue(K1, "NoActiveDesktop", kDword, "1"),
    On, Set(K1, "NoActiveDesktop", kDword, 1),
    Off, Set(K1, "NoActiveDesktop", kDword, 0),
    Tweak("DisHTMLwall", "Disable HTML wallpaper", "All Windows"),
    ReadValue(K2, "NoHTMLWallPaper", kDword, "1"),
    On, Set(K2, "NoHTMLWallPaper", kDword, 1),
    Off, Set(K2, "NoHTMLWallPaper", kDword, 0),
};

}  // namespace active_desktop

namespace control_panel {

// Uninstall policy key for the Add/Remove rows: NoChooseProgramsPage, NoAddRemovePrograms,
// NoRemovePage, NoAddPage, NoWindowsSetupPage, the three NoAddFrom values, NoServices and
// NoSupportInfo. All are written 1 on and 0 off, and each is read back against "1".
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Uninstall"};
// Explorer policy key for NoControlPanel, NoSetFolders, ForceClassicControlPanel and NoPrinters;
// like K1, each is written 1 on and 0 off and compared with "1".
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// Network policy key, used here only by NoNetSetup, 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Network"};
// System policy key, used here only by NoDispCPL; display::K1 and the Passwords and System1 tables
// reach the same path through their own constants.
constexpr Key K4{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};

// The applet rows' key.
namespace applets {
// Key whose name holds an apostrophe and a blank, written exactly as shown. Every applet row sets
// a text value named after an applet file to "No", and Read answers on only for that exact text.
// Off deletes the value, and because Refused counts kFileNotFound on a deletion as done, unticking
// an applet that was never hidden still counts as complete.
constexpr Key K1{HKCU, "Control Panel\\don't load"};
}  // namespace applets

// FillControlPanel, ApplyControlPanel: "Control Panel"
constexpr Entry kControlPanel[] = {
    Tweak("HideSetPrograms", "Hide Set Program Access and Defaults in Add/Remove Programs", "Windows 2000/XP"),
    ReadValue(K1, "NoChooseProgramsPage", kDword, "1"),
    On, Set(K1, "NoChooseProgramsPage", kDword, 1),
    Off, Set(K1, "NoChooseProgramsPage", kDword, 0),
    Tweak("DisContrlPanel", "Disable Control Panel", "Windows 2000/Me/XP"),
    ReadValue(K2, "NoControlPanel", kDword, "1"),
    On, Set(K2, "NoControlPanel", kDword, 1),
    Off, Set(K2, "NoControlPanel", kDword, 0),
    Tweak("HideConPrinNetworkSetting", "Hide Control Panel, Printer and Network Settings from StartMenu", "All Windows"),
    ReadValue(K2, "NoSetFolders", kDword, "1"),
    On, Set(K2, "NoSetFolders", kDword, 1),
    Off, Set(K2, "NoSetFolders", kDword, 0),
    Tweak("ForContdisStyle", "Force the Control Panel Display Style", "Windows XP"),
    ReadValue(K2, "ForceClassicControlPanel", kDword, "1"),
    On, Set(K2, "ForceClassicControlPanel", kDword, 1),
    Off, Set(K2, "ForceClassicControlPanel", kDword, 0),
    Tweak("DisPrintContPanIco", "Disable Printers Control Panel Icon", "Windows 95/98/Me"),
    ReadValue(K2, "NoPrinters", kDword, "1"),
    On, Set(K2, "NoPrinters", kDword, 1),
    Off, Set(K2, "NoPrinters", kDword, 0),
    Tweak("DisNetwConPanel", "Disable Network Control Panel ", "Windows 95/98/Me"),
    ReadValue(K3, "NoNetSetup", kDword, "1"),
    On, Set(K3, "NoNetSetup", kDword, 1),
    Off, Set(K3, "NoNetSetup", kDword, 0),
    Tweak("DenyAccDisplSettg", "Deny Access to the Display Settings", "All Windows"),
    ReadValue(K4, "NoDispCPL", kDword, "1"),
    On, Set(K4, "NoDispCPL", kDword, 1),
    Off, Set(K4, "NoDispCPL", kDword, 0),
    Tweak("DisAddRemovePro", "Disable Add/Remove Programs", "Windows 2000/XP"),
    ReadValue(K1, "NoAddRemovePrograms", kDword, "1"),
    On, Set(K1, "NoAddRemovePrograms", kDword, 1),
    Off, Set(K1, "NoAddRemovePrograms", kDword, 0),
    Tweak("DisChanRemProg", "Disable Change and Remove in Add/Remove Programs ", "Windows 2000/Me/XP"),
    ReadValue(K1, "NoRemovePage", kDword, "1"),
    On, Set(K1, "NoRemovePage", kDword, 1),
    Off, Set(K1, "NoRemovePage", kDword, 0),
    Tweak("DisAddProgram", "Disable Add Programs in Add/Remove", "Windows 2000/XP"),
    ReadValue(K1, "NoAddPage", kDword, "1"),
    On, Set(K1, "NoAddPage", kDword, 1),
    Off, Set(K1, "NoAddPage", kDword, 0),
    Tweak("DisWinSetWizard", "Disable Windows Components Wizard in Add/Remove", "Windows 2000/XP"),
    ReadValue(K1, "NoWindowsSetupPage", kDword, "1"),
    On, Set(K1, "NoWindowsSetupPage", kDword, 1),
    Off, Set(K1, "NoWindowsSetupPage", kDword, 0),
    Tweak("HidAddRemfrmCDROM", "Hide Add a program from CD-ROM or disk option in Add/Remove", "Windows 2000/XP"),
    ReadValue(K1, "NoAddFromCDorFloppy", kDword, "1"),
    On, Set(K1, "NoAddFromCDorFloppy", kDword, 1),
    Off, Set(K1, "NoAddFromCDorFloppy", kDword, 0),
    Tweak("HideAddProfrmMicrosoft", "Hide Add programs from Microsoft option in Add/Remove", "Windows 2000/XP"),
    ReadValue(K1, "NoAddFromInternet", kDword, "1"),
    On, Set(K1, "NoAddFromInternet", kDword, 1),
    Off, Set(K1, "NoAddFromInternet", kDword, 0),
    Tweak("HideAddProfrmNetwork", "Hide Add programs from your network option in Add/Remove", "Windows 2000/XP"),
    ReadValue(K1, "NoAddFromNetwork", kDword, "1"),
    On, Set(K1, "NoAddFromNetwork", kDword, 1),
    Off, Set(K1, "NoAddFromNetwork", kDword, 0),
    Tweak("GoDirWinCompoWizard", "Enable Go directly to Windows Components Wizard in Add/Remove", "Windows 2000/XP"),
    ReadValue(K1, "NoServices", kDword, "1"),
    On, Set(K1, "NoServices", kDword, 1),
    Off, Set(K1, "NoServices", kDword, 0),
    Tweak("DisSupportInfo", "Disable Support Information in Add/Remove", "Windows 2000/XP"),
    ReadValue(K1, "NoSupportInfo", kDword, "1"),
    On, Set(K1, "NoSupportInfo", kDword, 1),
    Off, Set(K1, "NoSupportInfo", kDword, 0),
    // Applet rows: on names the applet's file with "No", off deletes that value.
    Tweak("HidDatTimeApplet", "Hide Date and Time Applet", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "timedate.cpl", kSz, "No"),
    On, Set(applets::K1, "timedate.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "timedate.cpl"),
    Tweak("HidAccessblieyApplet", "Hide Accessibility Applet", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "access.cpl", kSz, "No"),
    On, Set(applets::K1, "access.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "access.cpl"),
    Tweak("HidAddRemoApplet", "Hide Add/Remove Programs Applet", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "appwiz.cpl", kSz, "No"),
    On, Set(applets::K1, "appwiz.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "appwiz.cpl"),
    Tweak("HidCosoleApplet", "Hide Console Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "console.cpl", kSz, "No"),
    On, Set(applets::K1, "console.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "console.cpl"),
    Tweak("HidDisplayApplet", "Hide Display Applet", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "desk.cpl", kSz, "No"),
    On, Set(applets::K1, "desk.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "desk.cpl"),
    Tweak("HidFaxApplet", "Hide Fax Applet", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "fax.cpl", kSz, "No"),
    On, Set(applets::K1, "fax.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "fax.cpl"),
    Tweak("HideHardwareWiardApplet", "Hide Hardware Wizard Applet", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "hdwwiz.cpl", kSz, "No"),
    On, Set(applets::K1, "hdwwiz.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "hdwwiz.cpl"),
    Tweak("HideInfraPortApplet", "Hide Infrared Port Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "irprops.cpl", kSz, "No"),
    On, Set(applets::K1, "irprops.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "irprops.cpl"),
    Tweak("HidInternRegionApplet", "Hide International and Regional Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "intl.cpl", kSz, "No"),
    On, Set(applets::K1, "intl.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "intl.cpl"),
    Tweak("HidInternetSettApplet", "Hide Internet Settings Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "inetcpl.cpl", kSz, "No"),
    On, Set(applets::K1, "inetcpl.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "inetcpl.cpl"),
    Tweak("HidJoysticApplet", "Hide Joystick Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "joy.cpl", kSz, "No"),
    On, Set(applets::K1, "joy.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "joy.cpl"),
    Tweak("HidLicenseApplet", "Hide Licensing Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "liccpa.cpl", kSz, "No"),
    On, Set(applets::K1, "liccpa.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "liccpa.cpl"),
    Tweak("HidMouseKeybordApplet", "Hide Mouse and Keyboard Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "main.cpl", kSz, "No"),
    On, Set(applets::K1, "main.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "main.cpl"),
    Tweak("HidMailApplet", "Hide Mail Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "mlcfg32.cpl", kSz, "No"),
    On, Set(applets::K1, "mlcfg32.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "mlcfg32.cpl"),
    Tweak("HidSoundMultimeApplet", "Hide Sound and Multimedia Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "mmsys.cpl", kSz, "No"),
    On, Set(applets::K1, "mmsys.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "mmsys.cpl"),
    Tweak("HidModemPhoneApplet", "Hide Modem and Phone Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "modem.cpl", kSz, "No"),
    On, Set(applets::K1, "modem.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "modem.cpl"),
    Tweak("HideNetnConnetiApplet", "Hide Network and connectivity Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "ncpa.cpl", kSz, "No"),
    On, Set(applets::K1, "ncpa.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "ncpa.cpl"),
    Tweak("HideNetDialUpApplet", "Hide Network and Dial-up Connectivity Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "netcpl.cpl", kSz, "No"),
    On, Set(applets::K1, "netcpl.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "netcpl.cpl"),
    Tweak("HidNetwareApplet", "Hide Netware Client Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "nwc.cpl", kSz, "No"),
    On, Set(applets::K1, "nwc.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "nwc.cpl"),
    Tweak("HidODBCApplet", "Hide ODBC Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "odbccp32.cpl", kSz, "No"),
    On, Set(applets::K1, "odbccp32.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "odbccp32.cpl"),
    Tweak("HidPCCardApplet", "Hide PC Card Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "devapps.cpl", kSz, "No"),
    On, Set(applets::K1, "devapps.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "devapps.cpl"),
    Tweak("HidPortsApplet", "Hide Ports Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "ports.cpl", kSz, "No"),
    On, Set(applets::K1, "ports.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "ports.cpl"),
    Tweak("HidPowerManageApplet", "Hide Power Management Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "powercfg.cpl", kSz, "No"),
    On, Set(applets::K1, "powercfg.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "powercfg.cpl"),
    Tweak("HidScannerCameraApplet", "Hide Scanner and Camera Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "sticpl.cpl", kSz, "No"),
    On, Set(applets::K1, "sticpl.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "sticpl.cpl"),
    Tweak("HidServerMangeApplet", "Hide Server Manager Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "srvmgr.cpl", kSz, "No"),
    On, Set(applets::K1, "srvmgr.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "srvmgr.cpl"),
    Tweak("HidSppechProApplet", "Hide Speech Properties Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "sapi.cpl", kSz, "No"),
    On, Set(applets::K1, "sapi.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "sapi.cpl"),
    Tweak("HideSystemApplet", "Hide System Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "sysdm.cpl", kSz, "No"),
    On, Set(applets::K1, "sysdm.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "sysdm.cpl"),
    Tweak("HideTelephonyApplet", "Hide Telephony Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "telephon.cpl", kSz, "No"),
    On, Set(applets::K1, "telephon.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "telephon.cpl"),
    Tweak("HidTweakUIApplet", "Hide TweakUI Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "tweakui.cpl", kSz, "No"),
    On, Set(applets::K1, "tweakui.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "tweakui.cpl"),
    Tweak("HidUserMangerApplet", "Hide User Manager Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "nusrmgr.cpl", kSz, "No"),
    On, Set(applets::K1, "nusrmgr.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "nusrmgr.cpl"),
    Tweak("HidWSPclientApplet", "Hide WSP Client Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "wspcpl32.cpl", kSz, "No"),
    On, Set(applets::K1, "wspcpl32.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "wspcpl32.cpl"),
    Tweak("HidQucktimeApplet", "Hide QuickTime Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "quicktime.cpl", kSz, "No"),
    On, Set(applets::K1, "quicktime.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "quicktime.cpl"),
    Tweak("HidNortonLiveApplet", "Hide Norton Live Update Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "S32LUCP1.cpl", kSz, "No"),
    On, Set(applets::K1, "S32LUCP1.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "S32LUCP1.cpl"),
    Tweak("HidCompaqAgentApplet", "Hide Compaq Insight Agents Applet ", "Windows NT/2000/XP"),
    ReadValue(applets::K1, "cpqmgmt.cpl", kSz, "No"),
    On, Set(applets::K1, "cpqmgmt.cpl", kSz, "No"),
    Off, DeleteValue(applets::K1, "cpqmgmt.cpl"),
};

}  // namespace control_panel

namespace display {

// System policy key for the appearance and Display Property rows. ResDeskThemCont writes
// NoColorChoice, NoSizeChoice and NoVisualStyleChoice in that order and reads only NoColorChoice.
// The four NoDisp rows are single values, 1 on and 0 off.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// Explorer policy key for NoThemesTab, NoChangeKeyboardNavigationIndicators and NoChangeAnimation,
// each 1 on and 0 off and read against "1".
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};

// FillDisplay, ApplyDisplay: "Display"
constexpr Entry kDisplay[] = {
    // Writes three values and reads only the first.
    Tweak("ResDeskThemCont", "Restrict Desktop Theme Controls, in Appearance tab", "Windows XP"),
    ReadValue(K1, "NoColorChoice", kDword, "1"),
    On, Set(K1, "NoColorChoice", kDword, 1), Set(K1, "NoSizeChoice", kDword, 1), Set(K1, "NoVisualStyleChoice", kDword, 1),
    Off, Set(K1, "NoColorChoice", kDword, 0), Set(K1, "NoSizeChoice", kDword, 0), Set(K1, "NoVisualStyleChoice", kDword, 0),
    Tweak("HideThemePage", "Hide the Themes Settings Page, in Display Property", "Windows XP"),
    ReadValue(K2, "NoThemesTab", kDword, "1"),
    On, Set(K2, "NoThemesTab", kDword, 1),
    Off, Set(K2, "NoThemesTab", kDword, 0),
    Tweak("HideKeyborNavigaSett", "Hide the Keyboard Navigation Settings ", "Windows 2000/XP"),
    ReadValue(K2, "NoChangeKeyboardNavigationIndicators", kDword, "1"),
    On, Set(K2, "NoChangeKeyboardNavigationIndicators", kDword, 1),
    Off, Set(K2, "NoChangeKeyboardNavigationIndicators", kDword, 0),
    Tweak("ResAnimationsSett", "Restrict Changes to Animation Settings", "Windows 2000/XP"),
    ReadValue(K2, "NoChangeAnimation", kDword, "1"),
    On, Set(K2, "NoChangeAnimation", kDword, 1),
    Off, Set(K2, "NoChangeAnimation", kDword, 0),
    Tweak("HideDisplySettPage", "Hide the Settings Page, in Display Property", "All Windows"),
    ReadValue(K1, "NoDispSettingsPage", kDword, "1"),
    On, Set(K1, "NoDispSettingsPage", kDword, 1),
    Off, Set(K1, "NoDispSettingsPage", kDword, 0),
    Tweak("HideScreenSaverPage", "Hide the Screen Saver Settings Page, in Display Property", "All Windows"),
    ReadValue(K1, "NoDispScrSavPage", kDword, "1"),
    On, Set(K1, "NoDispScrSavPage", kDword, 1),
    Off, Set(K1, "NoDispScrSavPage", kDword, 0),
    Tweak("HideDisplyBackgroud", "Hide the Display Background Page ", "All Windows"),
    ReadValue(K1, "NoDispBackgroundPage", kDword, "1"),
    On, Set(K1, "NoDispBackgroundPage", kDword, 1),
    Off, Set(K1, "NoDispBackgroundPage", kDword, 0),
    Tweak("HideApplerancePage", "Hide the Appearance Page, in Display Property", "All Windows"),
    ReadValue(K1, "NoDispAppearancePage", kDword, "1"),
    On, Set(K1, "NoDispAppearancePage", kDword, 1),
    Off, Set(K1, "NoDispAppearancePage", kDword, 0),
};

}  // namespace display

namespace network1_passwords_printers_system1 {

// Network policy key, used only by the Network1 table's three rows. This namespace's keys serve
// four tables, so editing a constant here changes every table that names it.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Network"};
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// Explorer policy key, used only by the Printers table: NoAddPrinter, NoDeletePrinter and
// NoPrinterTabs, each 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};

// FillSecNetwork1, ApplySecNetwork1: "Network1"
constexpr Entry kSecNetwork1[] = {
    Tweak("HideNetAccConPage", "Hide Network Access Control Page", "Windows 95/98/Me"),
    ReadValue(K1, "NoNetSetupSecurityPage", kDword, "1"),
    On, Set(K1, "NoNetSetupSecurityPage", kDword, 1),
    Off, Set(K1, "NoNetSetupSecurityPage", kDword, 0),
    Tweak("HideNetIdenPage", "Hide Network Identification Page", "Windows 95/98/Me"),
    ReadValue(K1, "NoNetSetupIDPage", kDword, "1"),
    On, Set(K1, "NoNetSetupIDPage", kDword, 1),
    Off, Set(K1, "NoNetSetupIDPage", kDword, 0),
    Tweak("HideFilenPrintSharCon", "Hide the File and Printer Sharing Controls", "Windows 95/98/Me"),
    ReadValue(K1, "NoFileSharingControl", kDword, "1"),
    On, Set(K1, "NoFileSharingControl", kDword, 1),
    Off, Set(K1, "NoFileSharingControl", kDword, 0),
};

// FillPasswords, ApplyPasswords: "Passwords"
constexpr Entry kPasswords[] = {
    Tweak("ResPasssContrPanel", "Restrict Access to the Passwords Control Panel", "Windows 95/98/Me"),
    ReadValue(K2, "NoSecCPL", kDword, "1"),
    On, Set(K2, "NoSecCPL", kDword, 1),
    Off, Set(K2, "NoSecCPL", kDword, 0),
    Tweak("HideUserProPage", "Hide the User Profiles Page", "Windows 95/98/Me"),
    ReadValue(K2, "NoProfilePage", kDword, "1"),
    On, Set(K2, "NoProfilePage", kDword, 1),
    Off, Set(K2, "NoProfilePage", kDword, 0),
    Tweak("HideRemotAdminPage", "Hide the Remote Administration Page", "Windows 95/98/Me"),
    ReadValue(K2, "NoAdminPage", kDword, "1"),
    On, Set(K2, "NoAdminPage", kDword, 1),
    Off, Set(K2, "NoAdminPage", kDword, 0),
    Tweak("HideChanPassPage", "Hide the Change Passwords Page ", "Windows 95/98/Me"),
    ReadValue(K2, "NoPwdPage", kDword, "1"),
    On, Set(K2, "NoPwdPage", kDword, 1),
    Off, Set(K2, "NoPwdPage", kDword, 0),
};

// FillPrinters, ApplyPrinters: "Printers"
constexpr Entry kPrinters[] = {
    Tweak("DisAdditofPrint", "Disable the Addition of Printers ", "All Windows"),
    ReadValue(K3, "NoAddPrinter", kDword, "1"),
    On, Set(K3, "NoAddPrinter", kDword, 1),
    Off, Set(K3, "NoAddPrinter", kDword, 0),
    Tweak("DisDeleofPrint", "Disable the Deletion of Printers ", "All Windows"),
    ReadValue(K3, "NoDeletePrinter", kDword, "1"),
    On, Set(K3, "NoDeletePrinter", kDword, 1),
    Off, Set(K3, "NoDeletePrinter", kDword, 0),
    Tweak("HidGennDetailPrintPage", "Hide the General and Details Printer Pages", "Windows 95/98/Me"),
    ReadValue(K3, "NoPrinterTabs", kDword, "1"),
    On, Set(K3, "NoPrinterTabs", kDword, 1),
    Off, Set(K3, "NoPrinterTabs", kDword, 0),
};

// FillSystem1, ApplySystem1: "System1"
constexpr Entry kSystem1[] = {
    Tweak("HidVirtulMemoButton", "Hide the Virtual Memory Button", "Windows 95/98/Me"),
    ReadValue(K2, "NoVirtMemPage", kDword, "1"),
    On, Set(K2, "NoVirtMemPage", kDword, 1),
    Off, Set(K2, "NoVirtMemPage", kDword, 0),
    Tweak("HidFileSysButton", "Hide the File System Button", "Windows 95/98/Me"),
    ReadValue(K2, "NoFileSysPage", kDword, "1"),
    On, Set(K2, "NoFileSysPage", kDword, 1),
    Off, Set(K2, "NoFileSysPage", kDword, 0),
    Tweak("HidHardwarProfilepage", "Hide the Hardware Profiles Page", "Windows 95/98/Me"),
    ReadValue(K2, "NoConfigPage", kDword, "1"),
    On, Set(K2, "NoConfigPage", kDword, 1),
    Off, Set(K2, "NoConfigPage", kDword, 0),
    Tweak("HidDeviceMangePage", "Hide the Device Manager Page ", "Windows 95/98/Me"),
    ReadValue(K2, "NoDevMgrPage", kDword, "1"),
    On, Set(K2, "NoDevMgrPage", kDword, 1),
    Off, Set(K2, "NoDevMgrPage", kDword, 0),
};

}  // namespace network1_passwords_printers_system1

namespace desktop_explorer {

// Explorer policy key for most rows of this page, from NoViewContextMenu through NoDesktop. Each
// is written 1 on and 0 off and read against "1".
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// HKLM Lsa key, the same key system2::K1 and networks::sharing::K5 reach, each writing a different
// value. ForceGuest is inverted: on writes 0, off writes 1, and the tick follows the text "0".
// Being under HKLM, the write may be refused for lack of rights.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Lsa"};
// HKCU desktop policy key shared by the two screen saver rows, which run opposite ways.
// ResScrenSaver writes ScreenSaveActive 0 on and 1 off and is read against "0".
// ScreenSaverIsSecure is written 1 on and 0 off and is read against "1".
constexpr Key K3{HKCU, "Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop"};
// HKLM key used only by SecDeskRestriction's SecureDesktop value, 1 on and 0 off.
constexpr Key K4{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows"};
// The verb's command key under the all-files class key "*". On creates it before setting its
// value, so the Set has a key to write into. Set and Read both use the empty value name, and Read
// compares its text with "notepad.exe %1".
constexpr Key K5{HKCR, "*\\shell\\Open with Notepad\\command"};
// Parent of K5. Off deletes K5 first and K6 second. The other way round, K6 would still hold the
// command subkey: the platform would answer access-denied, HoldsSubkeys would confirm the subkey,
// and the row would end with subkeysKept. Deleting either key when it is already absent counts as
// done.
constexpr Key K6{HKCR, "*\\shell\\Open with Notepad"};

// FillDesktopExplorer, ApplyDesktopExplorer: "Desktop and Explorer"
constexpr Entry kDesktopExplorer[] = {
    Tweak("DisRightClickonDesk", "Disable the Ability to Right Click on the Desktop ", "All Windows"),
    ReadValue(K1, "NoViewContextMenu", kDword, "1"),
    On, Set(K1, "NoViewContextMenu", kDword, 1),
    Off, Set(K1, "NoViewContextMenu", kDword, 0),
    Tweak("EnaAdFileShareSec", "Enable Advanced File System and Sharing Security ", "Windows XP Professional"),
    ReadValue(K2, "ForceGuest", kDword, "0"),
    On, Set(K2, "ForceGuest", kDword, 0),
    Off, Set(K2, "ForceGuest", kDword, 1),
    Tweak("ResScrenSaver", "Restrict the Screen Saver ", "Windows 2000/XP"),
    ReadValue(K3, "ScreenSaveActive", kDword, "0"),
    On, Set(K3, "ScreenSaveActive", kDword, 0),
    Off, Set(K3, "ScreenSaveActive", kDword, 1),
    Tweak("ScreenSaverPassPolicy", "Screen Saver Password Protection Policy ", "Windows 2000/XP"),
    ReadValue(K3, "ScreenSaverIsSecure", kDword, "1"),
    On, Set(K3, "ScreenSaverIsSecure", kDword, 1),
    Off, Set(K3, "ScreenSaverIsSecure", kDword, 0),
    Tweak("EnforShellSecuty", "Enforce Shell Extension Security ", "All Windows"),
    ReadValue(K1, "EnforceShellExtensionSecurity", kDword, "1"),
    On, Set(K1, "EnforceShellExtensionSecurity", kDword, 1),
    Off, Set(K1, "EnforceShellExtensionSecurity", kDword, 0),
    Tweak("SecDeskRestriction", "Secure Desktop Restriction, stop interactive users from Snooping", "Windows 2000/XP"),
    ReadValue(K4, "SecureDesktop", kDword, "1"),
    On, Set(K4, "SecureDesktop", kDword, 1),
    Off, Set(K4, "SecureDesktop", kDword, 0),
    Tweak("RemDistrFileSySExpr", "Remove the Distributed File System Tab from Windows explorer", "Windows 2000/XP"),
    ReadValue(K1, "NoDFSTab", kDword, "1"),
    On, Set(K1, "NoDFSTab", kDword, 1),
    Off, Set(K1, "NoDFSTab", kDword, 0),
    Tweak("RemSecTabExplor", "Remove the Security Tab from Windows explorer ", "Windows XP"),
    ReadValue(K1, "NoSecurityTab", kDword, "1"),
    On, Set(K1, "NoSecurityTab", kDword, 1),
    Off, Set(K1, "NoSecurityTab", kDword, 0),
    Tweak("RemHardTabExplor", "Remove the Hardware Tab from local drive property", "Windows 2000/XP"),
    ReadValue(K1, "NoHardwareTab", kDword, "1"),
    On, Set(K1, "NoHardwareTab", kDword, 1),
    Off, Set(K1, "NoHardwareTab", kDword, 0),
    Tweak("DisCustToolbar", "Disable the Ability to Customize Toolbars", "All Windows"),
    ReadValue(K1, "NoToolbarCustomize", kDword, "1"),
    On, Set(K1, "NoToolbarCustomize", kDword, 1),
    Off, Set(K1, "NoToolbarCustomize", kDword, 0),
    Tweak("RemOptionShowHideTolbar", "Remove the Option to Change or Hide Toolbars on right click on Toolbar", "All Windows"),
    ReadValue(K1, "NoBandCustomize", kDword, "1"),
    On, Set(K1, "NoBandCustomize", kDword, 1),
    Off, Set(K1, "NoBandCustomize", kDword, 0),
    Tweak("RemFileMenuExpr", "Remove File Menu from Explorer ", "All Windows"),
    ReadValue(K1, "NoFileMenu", kDword, "1"),
    On, Set(K1, "NoFileMenu", kDword, 1),
    Off, Set(K1, "NoFileMenu", kDword, 0),
    Tweak("HidNetNeighIcon", "Hide the Network Neighborhood Icon on Desktop", "All Windows"),
    ReadValue(K1, "NoNetHood", kDword, "1"),
    On, Set(K1, "NoNetHood", kDword, 1),
    Off, Set(K1, "NoNetHood", kDword, 0),
    Tweak("DisFolderOptionExp", "Disable Folder Options Menu form Explorer", "All Windows"),
    ReadValue(K1, "NoFolderOptions", kDword, "1"),
    On, Set(K1, "NoFolderOptions", kDword, 1),
    Off, Set(K1, "NoFolderOptions", kDword, 0),
    Tweak("RemProperMycomputr", "Remove Properties from My Computer ", "Windows XP"),
    ReadValue(K1, "NoPropertiesMyComputer", kDword, "1"),
    On, Set(K1, "NoPropertiesMyComputer", kDword, 1),
    Off, Set(K1, "NoPropertiesMyComputer", kDword, 0),
    Tweak("RemFilModiyOptionExpr", "Remove the Ability to Modify File Types in  Folder Options ", "Windows 2000/XP"),
    ReadValue(K1, "NoFileAssociate", kDword, "1"),
    On, Set(K1, "NoFileAssociate", kDword, 1),
    Off, Set(K1, "NoFileAssociate", kDword, 0),
    Tweak("HidAlltiemOnDesk", "Hide All Items on the Desktop ", "All Windows"),
    ReadValue(K1, "NoDesktop", kDword, "1"),
    On, Set(K1, "NoDesktop", kDword, 1),
    Off, Set(K1, "NoDesktop", kDword, 0),
    // Adds a verb for all files; off deletes the command key before its parent.
    Tweak("AddOpenWithNotepad", "Add 'Open with Notepad' to the Context Menu for All Files", "Windows XP/VISTA"),
    ReadValue(K5, "", kSz, "notepad.exe %1"),
    On, CreateKey(K5), Set(K5, "", kSz, "notepad.exe %1"),
    Off, DeleteKey(K5), DeleteKey(K6),
};

}  // namespace desktop_explorer

namespace login_authentication {

// HKLM system policy key spelled "policies\\system"; since case is ignored it is the same key as
// K6, held in a separate constant. Only ShutdownWithoutLogon is written here, 1 on and 0 off.
constexpr Key K1{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\policies\\system"};
// HKLM recovery console key. SecurityLevel is inverted: on writes 0, off writes 1, and Read looks
// for the text "0".
constexpr Key K2{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Setup\\RecoveryConsole"};
// HKCU Internet Settings key, used only by DisablePasswordCaching, 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
// HKLM Winlogon key, shared by five rows of mixed types. AutoLogonCount is a number, 5 on and 1
// off, and CachedLogonsCount is text, "0" on and "10" off. IgnoreShiftOverride is text, and
// DisableCAD and ForceUnlockLogon are numbers. A text row reads as on only when the stored text
// equals its on text exactly, so "00" would not match "0". K7 names the same key.
constexpr Key K4{HKLM, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// HKCU network policy key spelled "SOFTWARE"; it names the same key as K8. MinPwdLen is binary
// here, and off's "5" is a single character, so the off list stores one byte where on stores two.
constexpr Key K5{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\Network"};
// HKLM system policy key, the same key as K1 in different letter case. Only verbosestatus is
// written here, 1 on and 0 off.
constexpr Key K6{HKLM, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// HKLM Winlogon again, the same key as K4 with "SOFTWARE" in capitals. ForceAutoLogon is written
// as text, "1" on and "0" off, and Read compares it as text.
constexpr Key K7{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// HKCU network policy key, the same key as K5, for DisablePwdCaching and AlphanumPwds; both are
// written 1 on and 0 off and read against "1".
constexpr Key K8{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Network"};
// HKCU system policy key for DisableChangePassword and DisableLockWorkstation, each 1 on and 0
// off; K10 names the same key.
constexpr Key K9{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};
// The same HKCU system policy key as K9, spelled "SOFTWARE". DontDisplayLastUserName runs 1 on and
// 0 off. UndockWithoutLogon is inverted, 0 on and 1 off, and Read looks for "0".
constexpr Key K10{HKCU, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System"};

// FillLoginAuthentication, ApplyLoginAuthentication: "Login and Authentication"
constexpr Entry kLoginAuthentication[] = {
    Tweak("EnaShutAuthDiaBox", "Enable Shutdown from Authentication Dialog Box", "Windows NT/2000/XP"),
    ReadValue(K1, "ShutdownWithoutLogon", kDword, "1"),
    On, Set(K1, "ShutdownWithoutLogon", kDword, 1),
    Off, Set(K1, "ShutdownWithoutLogon", kDword, 0),
    Tweak("AutoAdminLogRecCon", "Automatic Administrative Logon to Recovery Console", "Windows 2000/XP"),
    ReadValue(K2, "SecurityLevel", kDword, "0"),
    On, Set(K2, "SecurityLevel", kDword, 0),
    Off, Set(K2, "SecurityLevel", kDword, 1),
    Tweak("DisPassCachIE", "Disable Password Caching in Internet Explorer", "All Windows"),
    ReadValue(K3, "DisablePasswordCaching", kDword, "1"),
    On, Set(K3, "DisablePasswordCaching", kDword, 1),
    Off, Set(K3, "DisablePasswordCaching", kDword, 0),
    Tweak("LimAutoLoginNo", "Limit the Number of Automatic Logins upto 5", "Windows NT/2000/XP"),
    ReadValue(K4, "AutoLogonCount", kDword, "5"),
    On, Set(K4, "AutoLogonCount", kDword, 5),
    Off, Set(K4, "AutoLogonCount", kDword, 1),
    Tweak("DisCachLogin", "Disable the Number of Cached Logins", "Windows NT/2000/XP"),
    ReadValue(K4, "CachedLogonsCount", kSz, "0"),
    On, Set(K4, "CachedLogonsCount", kSz, "0"),
    Off, Set(K4, "CachedLogonsCount", kSz, "10"),
    // Binary data is the characters' bytes: "10" stores 0x31 0x30.
    Tweak("SetMinPassLen", "Set the Minimum Password Length upto 10", "All Windows"),
    ReadValue(K5, "MinPwdLen", kBinary, "10"),
    On, Set(K5, "MinPwdLen", kBinary, "10"),
    Off, Set(K5, "MinPwdLen", kBinary, "5"),
    Tweak("ShowVerbosSecMess", "Show Verbose Security Status Messages", "Windows 2000/XP"),
    ReadValue(K6, "verbosestatus", kDword, "1"),
    On, Set(K6, "verbosestatus", kDword, 1),
    Off, Set(K6, "verbosestatus", kDword, 0),
    Tweak("ForUserAutoLogin", "Force the Use of Automatic Logon", "Windows 2000/XP"),
    ReadValue(K7, "ForceAutoLogon", kSz, "1"),
    On, Set(K7, "ForceAutoLogon", kSz, "1"),
    Off, Set(K7, "ForceAutoLogon", kSz, "0"),
    Tweak("DisPassCach", "Disable Password Caching", "All Windows"),
    ReadValue(K8, "DisablePwdCaching", kDword, "1"),
    On, Set(K8, "DisablePwdCaching", kDword, 1),
    Off, Set(K8, "DisablePwdCaching", kDword, 0),
    Tweak("EnaAlphaNumeric", "Enable Alphanumeric Windows Password", "All Windows"),
    ReadValue(K8, "AlphanumPwds", kDword, "1"),
    On, Set(K8, "AlphanumPwds", kDword, 1),
    Off, Set(K8, "AlphanumPwds", kDword, 0),
    Tweak("DisChanPassButtn", "Disable the Change Password Button", "Windows NT/2000"),
    ReadValue(K9, "DisableChangePassword", kDword, "1"),
    On, Set(K9, "DisableChangePassword", kDword, 1),
    Off, Set(K9, "DisableChangePassword", kDword, 0),
    Tweak("DisLockWorkButton", "Disable the Lock Workstation Button", "Windows NT/2000/XP/VISTA"),
    ReadValue(K9, "DisableLockWorkstation", kDword, "1"),
    On, Set(K9, "DisableLockWorkstation", kDword, 1),
    Off, Set(K9, "DisableLockWorkstation", kDword, 0),
    Tweak("DisAutoLognShiftOverd", "Disable the Auto Logon Shift Override Feature", "Windows NT/2000/XP/VISTA"),
    ReadValue(K4, "IgnoreShiftOverride", kSz, "1"),
    On, Set(K4, "IgnoreShiftOverride", kSz, "1"),
    Off, Set(K4, "IgnoreShiftOverride", kSz, "0"),
    Tweak("EnaCtAltDeBefrLogn", "Enable Users to Press Ctrl+Alt+Delete Before Logon", "Windows 2000/XP/VISTA"),
    ReadValue(K4, "DisableCAD", kDword, "1"),
    On, Set(K4, "DisableCAD", kDword, 1),
    Off, Set(K4, "DisableCAD", kDword, 0),
    Tweak("ResLastUserName", "Restrict Showing the Last Username", "Windows 2000/XP/VISTA"),
    ReadValue(K10, "DontDisplayLastUserName", kDword, "1"),
    On, Set(K10, "DontDisplayLastUserName", kDword, 1),
    Off, Set(K10, "DontDisplayLastUserName", kDword, 0),
    Tweak("UseActiveAuthentication", "Use Active Authentication for Unlock and Screen Saver ", "Windows NT/2000/XP"),
    ReadValue(K4, "ForceUnlockLogon", kDword, "1"),
    On, Set(K4, "ForceUnlockLogon", kDword, 1),
    Off, Set(K4, "ForceUnlockLogon", kDword, 0),
    Tweak("AllPortablesUndock", "Allow Portables to Undock Before Logon", "Windows XP"),
    ReadValue(K10, "UndockWithoutLogon", kDword, "0"),
    On, Set(K10, "UndockWithoutLogon", kDword, 0),
    Off, Set(K10, "UndockWithoutLogon", kDword, 1),
};

}  // namespace login_authentication

namespace networks {

// HKCU Network Connections policy key, used by every NC_ row of the page. All of them are
// inverted: on writes 0, off writes 1, and each Read compares with "0", so a tick means the value
// now holds 0.
constexpr Key K1{HKCU, "Software\\Policies\\Microsoft\\Windows\\Network Connections"};

// The sharing, logon and browsing rows' keys.
namespace sharing {
// Explorer policy key for NoLogOff, NoRecentDocsNetHood and NoNetConnectDisconnect. These
// constants sit in their own namespace, so sharing::K1 and the networks K1 are different keys.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// HKLM service key where DontAddDefaultRoute is set, 1 on and 0 off. Write builds the path by
// copying op.key->path unchanged, so the braces reach the registry as part of the key name.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Services\\{Adapter}\\Parameters"};
// HKLM Rdr parameters key, used only by EnablePlainTextPassword, 1 on and 0 off; a refused write
// lands in the row's rightsRefused.
constexpr Key K3{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Rdr\\Parameters"};
// HKLM RasMan parameters key, used only by DisableSavePassword, 1 on and 0 off.
constexpr Key K4{HKLM, "SYSTEM\\CurrentControlSet\\Services\\RasMan\\Parameters"};
// HKLM "LSA" key. Because registry paths ignore case, this is the Lsa key that desktop_explorer
// and system2 also write, though each row sets a different value. RestrictAnonymous is written 1
// on and 0 off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Control\\LSA"};
// HKCU Directory UI policy key, used only by HideDirectoryFolder, 1 on and 0 off.
constexpr Key K6{HKCU, "Software\\Policies\\Microsoft\\Windows\\Directory UI"};
// HKLM LanmanServer parameters key; Hidden is written 1 on and 0 off. K11 names the same key with
// "System" in different letter case.
constexpr Key K7{HKLM, "SYSTEM\\CurrentControlSet\\Services\\LanmanServer\\Parameters"};
// HKCU network policy key shared by NoEntireNetwork, NoWorkgroupContents and HideSharePwds, each 1
// on and 0 off and read against "1".
constexpr Key K8{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Network"};
// HKLM "Network\\Logon", also written by the Security page's UserProfiles row; here it takes
// NoDomainPwdCaching and MustBeValidated, both 1 on and 0 off.
constexpr Key K9{HKLM, "Network\\Logon"};
// HKLM MrxSmb parameters key, used only by RefuseReset, 1 on and 0 off.
constexpr Key K10{HKLM, "SYSTEM\\CurrentControlSet\\Services\\MrxSmb\\Parameters"};
// The same LanmanServer key as K7. AutoHiddnShare writes AutoShareServer and then AutoShareWks,
// both 0 on and 1 off, and reads only AutoShareServer against "0". If the first write is refused,
// the second still runs, and both results merge into one outcome.
constexpr Key K11{HKLM, "System\\CurrentControlSet\\Services\\LanmanServer\\Parameters"};
}  // namespace sharing

// FillSecNetworks, ApplySecNetworks: "Networks"
constexpr Entry kSecNetworks[] = {
    Tweak("ResAddRemNetCom", "Restrict add and remove network components ", "Windows 2000/XP"),
    ReadValue(K1, "NC_AddRemoveComponents", kDword, "0"),
    On, Set(K1, "NC_AddRemoveComponents", kDword, 0),
    Off, Set(K1, "NC_AddRemoveComponents", kDword, 1),
    Tweak("ResChanAdvaSett", "Restrict changes to Advanced Settings ", "Windows 2000/XP"),
    ReadValue(K1, "NC_AdvancedSettings", kDword, "0"),
    On, Set(K1, "NC_AdvancedSettings", kDword, 0),
    Off, Set(K1, "NC_AdvancedSettings", kDword, 1),
    Tweak("ResChanAdvaTCPIPCon", "Restrict changes to advanced TCPIP configuration ", "Windows 2000/XP"),
    ReadValue(K1, "NC_AllowAdvancedTCPIPConfig", kDword, "0"),
    On, Set(K1, "NC_AllowAdvancedTCPIPConfig", kDword, 0),
    Off, Set(K1, "NC_AllowAdvancedTCPIPConfig", kDword, 1),
    Tweak("ResChanProtoBinSet", "Restrict changes to protocol and service bindings ", "Windows 2000/XP"),
    ReadValue(K1, "NC_ChangeBindState", kDword, "0"),
    On, Set(K1, "NC_ChangeBindState", kDword, 0),
    Off, Set(K1, "NC_ChangeBindState", kDword, 1),
    Tweak("ResDelPubRASConn", "Restrict deletion of public RAS connections ", "Windows 2000/XP"),
    ReadValue(K1, "NC_DeleteAllUserConnection", kDword, "0"),
    On, Set(K1, "NC_DeleteAllUserConnection", kDword, 0),
    Off, Set(K1, "NC_DeleteAllUserConnection", kDword, 1),
    Tweak("ResDelRASConn", "Restrict deletion of RAS connections ", "Windows 2000/XP"),
    ReadValue(K1, "NC_DeleteConnection", kDword, "0"),
    On, Set(K1, "NC_DeleteConnection", kDword, 0),
    Off, Set(K1, "NC_DeleteConnection", kDword, 1),
    Tweak("ResChanDialUp", "Restrict changes to the Dial-up Preferences ", "Windows 2000/XP"),
    ReadValue(K1, "NC_DialupPrefs", kDword, "0"),
    On, Set(K1, "NC_DialupPrefs", kDword, 0),
    Off, Set(K1, "NC_DialupPrefs", kDword, 1),
    Tweak("EnaWin2000NetConn", "Enable Windows 2000 network connections for administrators ", "Windows 2000/XP"),
    ReadValue(K1, "NC_EnableAdminProhibits", kDword, "0"),
    On, Set(K1, "NC_EnableAdminProhibits", kDword, 0),
    Off, Set(K1, "NC_EnableAdminProhibits", kDword, 1),
    Tweak("ResAccProLANconn", "Restrict access to component properties of a LAN connection ", "Windows 2000/XP"),
    ReadValue(K1, "NC_LanChangeProperties", kDword, "0"),
    On, Set(K1, "NC_LanChangeProperties", kDword, 0),
    Off, Set(K1, "NC_LanChangeProperties", kDword, 1),
    Tweak("ResConnNDisLAN", "Restrict connecting and disconnecting a LAN connection ", "Windows 2000/XP"),
    ReadValue(K1, "NC_LanConnect", kDword, "0"),
    On, Set(K1, "NC_LanConnect", kDword, 0),
    Off, Set(K1, "NC_LanConnect", kDword, 1),
    Tweak("ResProLANConn", "Restrict access to properties of a LAN connection ", "Windows 2000/XP"),
    ReadValue(K1, "NC_LanProperties", kDword, "0"),
    On, Set(K1, "NC_LanProperties", kDword, 0),
    Off, Set(K1, "NC_LanProperties", kDword, 1),
    Tweak("DisNetConnWiz", "Disable the Network Connection wizard ", "Windows 2000/XP"),
    ReadValue(K1, "NC_NewConnectionWizard", kDword, "0"),
    On, Set(K1, "NC_NewConnectionWizard", kDword, 0),
    Off, Set(K1, "NC_NewConnectionWizard", kDword, 1),
    Tweak("ResAccProPUbRASConn", "Restrict access to properties of public RAS connections ", "Windows 2000/XP"),
    ReadValue(K1, "NC_RasAllUserProperties", kDword, "0"),
    On, Set(K1, "NC_RasAllUserProperties", kDword, 0),
    Off, Set(K1, "NC_RasAllUserProperties", kDword, 1),
    Tweak("ResAccProRAScon", "Restrict access to properties of a RAS connection ", "Windows 2000/XP"),
    ReadValue(K1, "NC_RasChangeProperties", kDword, "0"),
    On, Set(K1, "NC_RasChangeProperties", kDword, 0),
    Off, Set(K1, "NC_RasChangeProperties", kDword, 1),
    Tweak("ResConnnDisRASCon", "Restrict connecting and disconnecting a RAS connection ", "Windows 2000/XP"),
    ReadValue(K1, "NC_RasConnect", kDword, "0"),
    On, Set(K1, "NC_RasConnect", kDword, 0),
    Off, Set(K1, "NC_RasConnect", kDword, 1),
    Tweak("ResAccPriRASconn", "Restrict access to private RAS connection properties ", "Windows 2000/XP"),
    ReadValue(K1, "NC_RasMyProperties", kDword, "0"),
    On, Set(K1, "NC_RasMyProperties", kDword, 0),
    Off, Set(K1, "NC_RasMyProperties", kDword, 1),
    Tweak("ResRenamPubRASconn", "Restrict renaming of public RAS connections ", "Windows 2000/XP"),
    ReadValue(K1, "NC_RenameAllUserRasConnection", kDword, "0"),
    On, Set(K1, "NC_RenameAllUserRasConnection", kDword, 0),
    Off, Set(K1, "NC_RenameAllUserRasConnection", kDword, 1),
    Tweak("ResrenamComp", "Restrict renaming of connections ", "Windows 2000/XP"),
    ReadValue(K1, "NC_RenameConnection", kDword, "0"),
    On, Set(K1, "NC_RenameConnection", kDword, 0),
    Off, Set(K1, "NC_RenameConnection", kDword, 1),
    Tweak("ResrenamLANconn", "Restrict renaming of LAN connections ", "Windows 2000/XP"),
    ReadValue(K1, "NC_RenameLanConnection", kDword, "0"),
    On, Set(K1, "NC_RenameLanConnection", kDword, 0),
    Off, Set(K1, "NC_RenameLanConnection", kDword, 1),
    Tweak("ResrenamPriRASconn", "Restrict renaming of private RAS connections", "Windows 2000/XP"),
    ReadValue(K1, "NC_RenameMyRasConnection", kDword, "0"),
    On, Set(K1, "NC_RenameMyRasConnection", kDword, 0),
    Off, Set(K1, "NC_RenameMyRasConnection", kDword, 1),
    Tweak("DisStatusStaActivConn", "Disable status statistics for an active connection ", "Windows 2000/XP"),
    ReadValue(K1, "NC_Statistics", kDword, "0"),
    On, Set(K1, "NC_Statistics", kDword, 0),
    Off, Set(K1, "NC_Statistics", kDword, 1),
    Tweak("RemLogOfffrmStart", "Remove Log Off from the Start Menu", "All Windows"),
    ReadValue(sharing::K1, "NoLogOff", kDword, "1"),
    On, Set(sharing::K1, "NoLogOff", kDword, 1),
    Off, Set(sharing::K1, "NoLogOff", kDword, 0),
    // "{Adapter}" is a key name of its own, never an adapter's.
    Tweak("DisAutoRoutCreat", "Disable the Automatic Creation of a Default Network Route", "Windows NT"),
    ReadValue(sharing::K2, "DontAddDefaultRoute", kDword, "1"),
    On, Set(sharing::K2, "DontAddDefaultRoute", kDword, 1),
    Off, Set(sharing::K2, "DontAddDefaultRoute", kDword, 0),
    Tweak("DisRecSharNetPlac", "Disable Recent Shares in Network Places ", "Windows 2000/XP"),
    ReadValue(sharing::K1, "NoRecentDocsNetHood", kDword, "1"),
    On, Set(sharing::K1, "NoRecentDocsNetHood", kDword, 1),
    Off, Set(sharing::K1, "NoRecentDocsNetHood", kDword, 0),
    Tweak("SendPalnTexPass", "Send Plain Text Passwords ", "All Windows"),
    ReadValue(sharing::K3, "EnablePlainTextPassword", kDword, "1"),
    On, Set(sharing::K3, "EnablePlainTextPassword", kDword, 1),
    Off, Set(sharing::K3, "EnablePlainTextPassword", kDword, 0),
    Tweak("DisSavePasInDialUp", "Disable Save Password Option in Dial-Up Networking", "Windows NT/2000"),
    ReadValue(sharing::K4, "DisableSavePassword", kDword, "1"),
    On, Set(sharing::K4, "DisableSavePassword", kDword, 1),
    Off, Set(sharing::K4, "DisableSavePassword", kDword, 0),
    Tweak("ResAnonUserPass", "Restrict Anonymous User Access", "Windows NT/2000/XP"),
    ReadValue(sharing::K5, "RestrictAnonymous", kDword, "1"),
    On, Set(sharing::K5, "RestrictAnonymous", kDword, 1),
    Off, Set(sharing::K5, "RestrictAnonymous", kDword, 0),
    Tweak("HidActDirinMyNetPlac", "Hide the Active Directory Folder in My Network Places", "Windows 2000"),
    ReadValue(sharing::K6, "HideDirectoryFolder", kDword, "1"),
    On, Set(sharing::K6, "HideDirectoryFolder", kDword, 1),
    Off, Set(sharing::K6, "HideDirectoryFolder", kDword, 0),
    Tweak("HidCompBrowsrList", "Hide Computer from the Browser List ", "Windows NT/2000/XP"),
    ReadValue(sharing::K7, "Hidden", kDword, "1"),
    On, Set(sharing::K7, "Hidden", kDword, 1),
    Off, Set(sharing::K7, "Hidden", kDword, 0),
    Tweak("HideEntrNetHod", "Hide Entire Network in Network Neighborhood", "All Windows"),
    ReadValue(sharing::K8, "NoEntireNetwork", kDword, "1"),
    On, Set(sharing::K8, "NoEntireNetwork", kDword, 1),
    Off, Set(sharing::K8, "NoEntireNetwork", kDword, 0),
    Tweak("HidWorkConNetHod", "Hide Workgroup Content from Network Neighborhood ", "All Windows"),
    ReadValue(sharing::K8, "NoWorkgroupContents", kDword, "1"),
    On, Set(sharing::K8, "NoWorkgroupContents", kDword, 1),
    Off, Set(sharing::K8, "NoWorkgroupContents", kDword, 0),
    Tweak("RemMapnDisConnNetDrve", "Remove the Map and Disconnect Network Drive Options", "Windows NT/2000/XP"),
    ReadValue(sharing::K1, "NoNetConnectDisconnect", kDword, "1"),
    On, Set(sharing::K1, "NoNetConnectDisconnect", kDword, 1),
    Off, Set(sharing::K1, "NoNetConnectDisconnect", kDword, 0),
    Tweak("DisCachDomPass", "Disable Caching of Domain Password", "Windows 95/98/Me"),
    ReadValue(sharing::K9, "NoDomainPwdCaching", kDword, "1"),
    On, Set(sharing::K9, "NoDomainPwdCaching", kDword, 1),
    Off, Set(sharing::K9, "NoDomainPwdCaching", kDword, 0),
    Tweak("HidSharPassnAstrisks", "Hide Share Passwords with Asterisks", "All Windows"),
    ReadValue(sharing::K8, "HideSharePwds", kDword, "1"),
    On, Set(sharing::K8, "HideSharePwds", kDword, 1),
    Off, Set(sharing::K8, "HideSharePwds", kDword, 0),
    Tweak("DisRemtShutdown", "Disable the Ability to Remotely Shutdown the Computer Browser Service", "Windows NT/2000/XP"),
    ReadValue(sharing::K10, "RefuseReset", kDword, "1"),
    On, Set(sharing::K10, "RefuseReset", kDword, 1),
    Off, Set(sharing::K10, "RefuseReset", kDword, 0),
    // Writes two values and reads only the first.
    Tweak("AutoHiddnShare", "Automatic Hidden Shares", "Windows NT/2000/XP"),
    ReadValue(sharing::K11, "AutoShareServer", kDword, "0"),
    On, Set(sharing::K11, "AutoShareServer", kDword, 0), Set(sharing::K11, "AutoShareWks", kDword, 0),
    Off, Set(sharing::K11, "AutoShareServer", kDword, 1), Set(sharing::K11, "AutoShareWks", kDword, 1),
    Tweak("ReqValiNetWinAccess", "Require Validation by Network for Windows Access", "Windows 95/98/Me"),
    ReadValue(sharing::K9, "MustBeValidated", kDword, "1"),
    On, Set(sharing::K9, "MustBeValidated", kDword, 1),
    Off, Set(sharing::K9, "MustBeValidated", kDword, 0),
};

}  // namespace networks

namespace privacy {

// HKLM Memory Management key, used by ClearPageFileAtShutdown, 1 on and 0 off.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management"};
// HKLM service key whose Start value is set to 4 on and 3 off. Read compares with "4", so any
// other stored number, 3 included, shows the row unticked.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Services\\Messenger"};
// HKCU history key. On deletes its URLHistory value; deleting a value that is already gone answers
// kFileNotFound, which Refused counts as done, so ticking again reports nothing. The off list is
// empty: Write's loop runs zero times and returns a default outcome, so unticking always reports
// complete.
constexpr Key K3{HKCU, "Software\\SpeedBit\\Download Accelerator\\HistoryCombo"};
// HKCU media player preferences key. AddToMRU is binary, "00" on and "01" off; each is two
// characters stored as their bytes, and Read compares the value's text with "00".
constexpr Key K4{HKCU, "Software\\Microsoft\\MediaPlayer\\Preferences"};
// HKCU cache key. Persistent is inverted, 0 on and 1 off, and Read looks for "0". The K6 and K7
// rows read a value of the same name on their own keys.
constexpr Key K5{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Cache"};
// HKCU RunMRU key, deleted whole by on. If the platform answers access-denied and HoldsSubkeys
// finds subkeys, the row reports subkeysKept; any other refusal is rightsRefused, and an absent
// key counts as done. Off writes nothing.
constexpr Key K6{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\RunMRU"};
// HKCU TypedURLs key, deleted whole by on under the same outcome rules as K6; off writes nothing.
constexpr Key K7{HKCU, "Software\\Microsoft\\Internet Explorer\\TypedURLs"};
// Explorer policy key for NoInstrumentation, 1 on and 0 off, read against "1".
constexpr Key K8{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// HKCU call history key, deleted whole by on under the same outcome rules as K6; off writes
// nothing.
constexpr Key K9{HKCU, "Software\\Microsoft\\Conferencing\\UI\\CallMRU"};

// FillPrivacy, ApplyPrivacy: "Privacy"
constexpr Entry kPrivacy[] = {
    Tweak("ClPagFilShut", "Clear the Page File at System Shutdown", "Windows NT/2000/XP"),
    ReadValue(K1, "ClearPageFileAtShutdown", kDword, "1"),
    On, Set(K1, "ClearPageFileAtShutdown", kDword, 1),
    Off, Set(K1, "ClearPageFileAtShutdown", kDword, 0),
    Tweak("DisNetMesServ", "Disable Network Messenger Service", "Windows NT/2000/XP"),
    ReadValue(K2, "Start", kDword, "4"),
    On, Set(K2, "Start", kDword, 4),
    Off, Set(K2, "Start", kDword, 3),
    // Clears a history: off does nothing, and nothing writes the "-1" it reads.
    Tweak("ClrDAPHist", "Clear Download Accelerator History", "All Windows"),
    ReadValue(K3, "URLHistory", kSz, "-1"),
    On, DeleteValue(K3, "URLHistory"),
    Off,
    // Binary data is the characters' bytes: "00" stores 0x30 0x30.
    Tweak("DisRecPlyedFilMP", "Disable Recent Played Files in Media Player", "All Windows"),
    ReadValue(K4, "AddToMRU", kBinary, "00"),
    On, Set(K4, "AddToMRU", kBinary, "00"),
    Off, Set(K4, "AddToMRU", kBinary, "01"),
    Tweak("EmpTempFileinIE", "Empty Temporary Internet Files on Exit", "All Windows"),
    ReadValue(K5, "Persistent", kDword, "0"),
    On, Set(K5, "Persistent", kDword, 0),
    Off, Set(K5, "Persistent", kDword, 1),
    // Clears a history: off does nothing, and nothing writes the "-1" it reads.
    Tweak("ClrCachedRunFile", "Clear the Cached Run Commands", "All Windows"),
    ReadValue(K6, "Persistent", kDword, "-1"),
    On, DeleteKey(K6),
    Off,
    // Clears a history: off does nothing, and nothing writes the "-1" it reads.
    Tweak("ClrTypedAddressIE", "Clear the Internet Explorer Typed Address History", "All Windows"),
    ReadValue(K7, "Persistent", kDword, "-1"),
    On, DeleteKey(K7),
    Off,
    Tweak("DisUserTrack", "Disable User Tracking", "Windows 2000/XP"),
    ReadValue(K8, "NoInstrumentation", kDword, "1"),
    On, Set(K8, "NoInstrumentation", kDword, 1),
    Off, Set(K8, "NoInstrumentation", kDword, 0),
    // Clears a history: off does nothing, and nothing writes the "-1" it reads.
    Tweak("ClrNetMetingCal", "Clear the Netmeeting Call History", "All Windows"),
    ReadValue(K9, "NoInstrumentation", kDword, "-1"),
    On, DeleteKey(K9),
    Off,
};

}  // namespace privacy

namespace remote_access {

// HKLM account lockout key, a subkey of K2's path. On writes MaxDenials 5 and the blank-suffixed
// ResetTime 2880; off writes 0 and 1500. All four numbers sit far inside the signed 32-bit range,
// so Write's outOfRange stop is never reached for this row.
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Services\\RemoteAccess\\Parameters\\AccountLockout"};
// HKLM remote access parameters key, shared by four number rows whose Read text is the on number.
// They are CallbackTime 12 (off 5), AutoDisconnect 5 (off 1), AuthenticateTime 60 (off 20) and
// AuthenticateRetries 3 (off 1). A stored off number, or any other number, reads as unticked.
constexpr Key K2{HKLM, "SYSTEM\\CurrentControlSet\\Services\\RemoteAccess\\Parameters"};
// HKCU network policy key, used only by NoDialIn, 1 on and 0 off.
constexpr Key K3{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Network"};
// HKLM Winlogon key. RasForce and RasDisable are text values, "1" on and "0" off, and Read
// compares them as text.
constexpr Key K4{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};

// FillRemoteAccess, ApplyRemoteAccess: "Remote Access"
constexpr Entry kRemoteAccess[] = {
    // Writes two values, the second named with a trailing blank; reads only the first.
    Tweak("EnaRemoLockAttpt", "Enable Remote Access Client Account Lockout for five failed Account", "Windows NT/2000/XP"),
    ReadValue(K1, "MaxDenials", kDword, "5"),
    On, Set(K1, "MaxDenials", kDword, 5), Set(K1, "ResetTime ", kDword, 2880),
    Off, Set(K1, "MaxDenials", kDword, 0), Set(K1, "ResetTime ", kDword, 1500),
    Tweak("ChaCallBackPerid", "Change the Callback Pause Period to 12", "Windows NT/2000/XP"),
    ReadValue(K2, "CallbackTime", kDword, "12"),
    On, Set(K2, "CallbackTime", kDword, 12),
    Off, Set(K2, "CallbackTime", kDword, 5),
    Tweak("AutoDisRemotCall", "Automatically Disconnect Remote Access Callers in 5 minutes", "Windows NT/2000/XP"),
    ReadValue(K2, "AutoDisconnect", kDword, "5"),
    On, Set(K2, "AutoDisconnect", kDword, 5),
    Off, Set(K2, "AutoDisconnect", kDword, 1),
    Tweak("ChaTimLimRemAhen", "Change Time Limit for Remote Access Authentication for 60 Second", "Windows NT/2000/XP"),
    ReadValue(K2, "AuthenticateTime", kDword, "60"),
    On, Set(K2, "AuthenticateTime", kDword, 60),
    Off, Set(K2, "AuthenticateTime", kDword, 20),
    Tweak("EnaRemAccAuthen", "Enable Remote Access Authentication for three Attempts ", "Windows NT/2000/XP"),
    ReadValue(K2, "AuthenticateRetries", kDword, "3"),
    On, Set(K2, "AuthenticateRetries", kDword, 3),
    Off, Set(K2, "AuthenticateRetries", kDword, 1),
    Tweak("DisDialinAcc", "Disable Dial-In Access", "Windows 95/98/Me"),
    ReadValue(K3, "NoDialIn", kDword, "1"),
    On, Set(K3, "NoDialIn", kDword, 1),
    Off, Set(K3, "NoDialIn", kDword, 0),
    Tweak("AutoDialupNet", "Automatically Use Dial-Up Networking to Logon ", "Windows NT/2000"),
    ReadValue(K4, "RasForce", kSz, "1"),
    On, Set(K4, "RasForce", kSz, "1"),
    Off, Set(K4, "RasForce", kSz, "0"),
    Tweak("DisLogDiaupCheck", "Disable the Log on using dial-up connection Check Box ", "Windows NT/2000"),
    ReadValue(K4, "RasDisable", kSz, "1"),
    On, Set(K4, "RasDisable", kSz, "1"),
    Off, Set(K4, "RasDisable", kSz, "0"),
};

}  // namespace remote_access

namespace start_menu_taskbar {

// HKCU Explorer Advanced key, outside the policy keys. StartMenuAdminTools is text, "Yes" on and
// "No" off. Read needs the exact text "Yes", and the comparison is case-sensitive, so "yes" reads
// as off.
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced"};
// Explorer policy key for every other row of the page, from NoNtSecurity to HideClock. Each is
// written 1 on and 0 off and read against "1".
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};

// FillStartMenuTaskbar, ApplyStartMenuTaskbar: "Start Menu and Taskbar"
constexpr Entry kStartMenuTaskbar[] = {
    Tweak("HidAdminToolMenu", "Display Administrative Tools Menu", "Windows 2000/XP/VISTA"),
    ReadValue(K1, "StartMenuAdminTools", kSz, "Yes"),
    On, Set(K1, "StartMenuAdminTools", kSz, "Yes"),
    Off, Set(K1, "StartMenuAdminTools", kSz, "No"),
    Tweak("RemWinSecStartMenu", "Remove the Windows Security on Start Menu ", "Windows Terminal Server"),
    ReadValue(K2, "NoNtSecurity", kDword, "1"),
    On, Set(K2, "NoNtSecurity", kDword, 1),
    Off, Set(K2, "NoNtSecurity", kDword, 0),
    Tweak("HidTasBarSettStartMen", "Hide the Taskbar Settings on the Start Menu", "All Windows"),
    ReadValue(K2, "NoSetTaskbar", kDword, "1"),
    On, Set(K2, "NoSetTaskbar", kDword, 1),
    Off, Set(K2, "NoSetTaskbar", kDword, 0),
    Tweak("RemComProGrpStartMen", "Remove Common Program Groups from Start Menu", "All Windows"),
    ReadValue(K2, "NoCommonGroups", kDword, "1"),
    On, Set(K2, "NoCommonGroups", kDword, 1),
    Off, Set(K2, "NoCommonGroups", kDword, 0),
    Tweak("RemMyNetPaceStartMen", "Remove My Network Places from the Start Menu", "Windows XP/VISTA"),
    ReadValue(K2, "NoStartMenuNetworkPlaces", kDword, "1"),
    On, Set(K2, "NoStartMenuNetworkPlaces", kDword, 1),
    Off, Set(K2, "NoStartMenuNetworkPlaces", kDword, 0),
    Tweak("ForLogfStartMen", "Force Logoff on the Start Menu", "Windows 2000/XP/VISTA"),
    ReadValue(K2, "ForceStartMenuLogoff", kDword, "1"),
    On, Set(K2, "ForceStartMenuLogoff", kDword, 1),
    Off, Set(K2, "ForceStartMenuLogoff", kDword, 0),
    Tweak("ResStartMenuLogoff", "Restrict the Start Menu Log Off Option ", "Windows 2000/Me/XP/VISTA"),
    ReadValue(K2, "StartMenuLogoff", kDword, "1"),
    On, Set(K2, "StartMenuLogoff", kDword, 1),
    Off, Set(K2, "StartMenuLogoff", kDword, 0),
    Tweak("DisDrgDrop", "Disable Drag-and-Drop on the Start Menu", "Windows 98/Me/2000/XP/VISTA"),
    ReadValue(K2, "NoChangeStartMenu", kDword, "1"),
    On, Set(K2, "NoChangeStartMenu", kDword, 1),
    Off, Set(K2, "NoChangeStartMenu", kDword, 0),
    Tweak("RemRunStartMen", "Remove Run from the Start Menu ", "All Windows"),
    ReadValue(K2, "NoRun", kDword, "1"),
    On, Set(K2, "NoRun", kDword, 1),
    Off, Set(K2, "NoRun", kDword, 0),
    Tweak("RemSearchStartMen", "Remove Search from the Start Menu", "All Windows"),
    ReadValue(K2, "NoFind", kDword, "1"),
    On, Set(K2, "NoFind", kDword, 1),
    Off, Set(K2, "NoFind", kDword, 0),
    Tweak("RemHelpStartMen", "Remove the Help Option from the Start Menu", "Windows 2000/Me/XP/VISTA"),
    ReadValue(K2, "NoSMHelp", kDword, "1"),
    On, Set(K2, "NoSMHelp", kDword, 1),
    Off, Set(K2, "NoSMHelp", kDword, 0),
    Tweak("RemTryItemTaskBr", "Remove Tray Items from Taskbar ", "Windows XP"),
    ReadValue(K2, "NoTrayItemsDisplay", kDword, "1"),
    On, Set(K2, "NoTrayItemsDisplay", kDword, 1),
    Off, Set(K2, "NoTrayItemsDisplay", kDword, 0),
    Tweak("RemToolbrTaskbar", "Remove the Toolbars on the Taskbar", "Windows XP"),
    ReadValue(K2, "NoToolbarsOnTaskbar", kDword, "1"),
    On, Set(K2, "NoToolbarsOnTaskbar", kDword, 1),
    Off, Set(K2, "NoToolbarsOnTaskbar", kDword, 0),
    Tweak("LockTaskbar", "Lock the Taskbar", "Windows XP/VISTA"),
    ReadValue(K2, "LockTaskbar", kDword, "1"),
    On, Set(K2, "LockTaskbar", kDword, 1),
    Off, Set(K2, "LockTaskbar", kDword, 0),
    Tweak("ForClasStartMenu", "Force the Use of the Classic Start Menu", "Windows 2000/Me/XP"),
    ReadValue(K2, "NoSimpleStartMenu", kDword, "1"),
    On, Set(K2, "NoSimpleStartMenu", kDword, 1),
    Off, Set(K2, "NoSimpleStartMenu", kDword, 0),
    Tweak("HidTaskClock", "Hide the Taskbar Clock ", "Windows XP/VISTA"),
    ReadValue(K2, "HideClock", kDword, "1"),
    On, Set(K2, "HideClock", kDword, 1),
    Off, Set(K2, "HideClock", kDword, 0),
};

}  // namespace start_menu_taskbar

namespace documents_folders {

// Explorer policy key for the page's seven Start Menu and history rows, each 1 on and 0 off and
// read against "1".
constexpr Key K1{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};
// HKCU Shell key. The value name "BagMRU Size" holds a blank and is passed exactly as written. On
// sets 1000, off sets 400, and Read compares with "1000".
constexpr Key K2{HKCU, "Software\\Microsoft\\Windows\\Shell"};

// FillDocumentsFolders, ApplyDocumentsFolders: "Documents and Folders"
constexpr Entry kDocumentsFolders[] = {
    Tweak("RemFavStartMen", "Remove Favorites from the Start Menu", "All Windows"),
    ReadValue(K1, "NoFavoritesMenu", kDword, "1"),
    On, Set(K1, "NoFavoritesMenu", kDword, 1),
    Off, Set(K1, "NoFavoritesMenu", kDword, 0),
    Tweak("RemRecDocStartMen", "Remove Recent Documents from the Start Menu", "All Windows"),
    ReadValue(K1, "NoRecentDocsMenu", kDword, "1"),
    On, Set(K1, "NoRecentDocsMenu", kDword, 1),
    Off, Set(K1, "NoRecentDocsMenu", kDword, 0),
    Tweak("IncCachCusFold", "Increase Cache for Customized Folders", "Windows XP"),
    ReadValue(K2, "BagMRU Size", kDword, "1000"),
    On, Set(K2, "BagMRU Size", kDword, 1000),
    Off, Set(K2, "BagMRU Size", kDword, 400),
    Tweak("RemNetConnStartMen", "Remove Network Connections from the Start Menu ", "Windows 2000/Me/XP/VISTA"),
    ReadValue(K1, "NoNetworkConnections", kDword, "1"),
    On, Set(K1, "NoNetworkConnections", kDword, 1),
    Off, Set(K1, "NoNetworkConnections", kDword, 0),
    Tweak("DisRecDocHist", "Disable Recent Documents History ", "All Windows"),
    ReadValue(K1, "NoRecentDocsHistory", kDword, "1"),
    On, Set(K1, "NoRecentDocsHistory", kDword, 1),
    Off, Set(K1, "NoRecentDocsHistory", kDword, 0),
    Tweak("RemMyDocStartMen", "Remove My Documents from the Start Menu", "Windows 2000/Me/XP/VISTA"),
    ReadValue(K1, "NoSMMyDocs", kDword, "1"),
    On, Set(K1, "NoSMMyDocs", kDword, 1),
    Off, Set(K1, "NoSMMyDocs", kDword, 0),
    Tweak("RemMyPicStartMen", "Remove My Pictures from the Start Menu", "Windows 2000/Me/XP/VISTA"),
    ReadValue(K1, "NoSMMyPictures", kDword, "1"),
    On, Set(K1, "NoSMMyPictures", kDword, 1),
    Off, Set(K1, "NoSMMyPictures", kDword, 0),
    Tweak("RemMyMusicStartMen", "Remove My Music from the Start Menu", "Windows 2000/Me/XP/VISTA"),
    ReadValue(K1, "NoStartMenuMyMusic", kDword, "1"),
    On, Set(K1, "NoStartMenuMyMusic", kDword, 1),
    Off, Set(K1, "NoStartMenuMyMusic", kDword, 0),
};

}  // namespace documents_folders

namespace system2 {

// HKLM Lsa key, shared by two rows that run opposite ways. DisableDomainCreds is 1 on and 0 off,
// read as "1". NoDefaultAdminOwner is 0 on and 1 off, read as "0".
constexpr Key K1{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Lsa"};
// HKLM System Restore policy key. DisSysRestorTool writes DisableConfig and then DisableSR, both 1
// on and 0 off, and reads only DisableConfig.
constexpr Key K2{HKLM, "SOFTWARE\\Policies\\Microsoft\\Windows NT\\SystemRestore"};
// HKLM Winlogon key with mixed value types. AllocateDASD, AllocateFloppies and AllocateCDRoms are
// text, "1" on and "0" off. AutoRestartShell is a number, 1 on and 0 off. Each row passes its own
// type to the read and compares the text it gets with "1".
constexpr Key K3{HKLM, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"};
// HKLM system policy key, used only by DisableGPO, 1 on and 0 off.
constexpr Key K4{HKLM, "Software\\Policies\\Microsoft\\Windows\\System"};
// HKLM CrashControl key, used by AutoReboot, 1 on and 0 off.
constexpr Key K5{HKLM, "SYSTEM\\CurrentControlSet\\Control\\CrashControl"};
// HKCU script host settings key. TrustPolicy is 2 on and 0 off, and Read looks for "2", so a
// stored 1 shows the row unticked.
constexpr Key K6{HKCU, "SOFTWARE\\Microsoft\\Windows Script Host\\Settings"};
// HKLM Session Manager key, used by ProtectionMode, 1 on and 0 off.
constexpr Key K7{HKLM, "SYSTEM\\CurrentControlSet\\Control\\Session Manager"};
// HKCU power policy key, used only by PromptPasswordOnResume, 1 on and 0 off.
constexpr Key K8{HKCU, "Software\\Policies\\Microsoft\\Windows\\System\\Power"};
// HKLM EventLog service key. RestrictGuestAccess is set on this key itself, not on a subkey below
// it, 1 on and 0 off.
constexpr Key K9{HKLM, "SYSTEM\\CurrentControlSet\\Services\\EventLog"};
// Explorer policy key, used only by NoCDBurning, 1 on and 0 off.
constexpr Key K10{HKCU, "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer"};

// FillSystem2, ApplySystem2: "System2"
constexpr Entry kSystem2[] = {
    Tweak("DisStoNetPass", "Disable Storage of Credentials and .NET Passwords", "Windows XP"),
    ReadValue(K1, "DisableDomainCreds", kDword, "1"),
    On, Set(K1, "DisableDomainCreds", kDword, 1),
    Off, Set(K1, "DisableDomainCreds", kDword, 0),
    // Writes two values and reads only the first.
    Tweak("DisSysRestorTool", "Disable System Restore Tools and Settings ", "Windows XP"),
    ReadValue(K2, "DisableConfig", kDword, "1"),
    On, Set(K2, "DisableConfig", kDword, 1), Set(K2, "DisableSR", kDword, 1),
    Off, Set(K2, "DisableConfig", kDword, 0), Set(K2, "DisableSR", kDword, 0),
    Tweak("EnaSecAccRemDevice", "Enable Secure Access to Removable Drives ", "Windows NT/2000/XP"),
    ReadValue(K3, "AllocateDASD", kSz, "1"),
    On, Set(K3, "AllocateDASD", kSz, "1"),
    Off, Set(K3, "AllocateDASD", kSz, "0"),
    Tweak("DisGrupPolicy", "Disable Group Policy Objects", "Windows 2000/XP"),
    ReadValue(K4, "DisableGPO", kDword, "1"),
    On, Set(K4, "DisableGPO", kDword, 1),
    Off, Set(K4, "DisableGPO", kDword, 0),
    Tweak("DisAdminOwnership", "Disable Default Administrator Ownership ", "Windows XP"),
    ReadValue(K1, "NoDefaultAdminOwner", kDword, "0"),
    On, Set(K1, "NoDefaultAdminOwner", kDword, 0),
    Off, Set(K1, "NoDefaultAdminOwner", kDword, 1),
    Tweak("RebWinCrash", "Reboot Windows After a Crash ", "Windows NT/2000/XP"),
    ReadValue(K5, "AutoReboot", kDword, "1"),
    On, Set(K5, "AutoReboot", kDword, 1),
    Off, Set(K5, "AutoReboot", kDword, 0),
    Tweak("EnaWinScripSec", "Enable Windows Script Signature Security", "All Windows"),
    ReadValue(K6, "TrustPolicy", kDword, "2"),
    On, Set(K6, "TrustPolicy", kDword, 2),
    Off, Set(K6, "TrustPolicy", kDword, 0),
    Tweak("EnaSecAccFloppy", "Enable Secure Access to Floppy Drives", "Windows NT/2000/XP"),
    ReadValue(K3, "AllocateFloppies", kSz, "1"),
    On, Set(K3, "AllocateFloppies", kSz, "1"),
    Off, Set(K3, "AllocateFloppies", kSz, "0"),
    Tweak("EnaSecAccCDROm", "Enable Secure Access to CD-ROM Drives", "Windows NT/2000/XP"),
    ReadValue(K3, "AllocateCDRoms", kSz, "1"),
    On, Set(K3, "AllocateCDRoms", kSz, "1"),
    Off, Set(K3, "AllocateCDRoms", kSz, "0"),
    Tweak("ResAccBSO", "Restrict Access to Base System Objects", "Windows NT/2000/XP"),
    ReadValue(K7, "ProtectionMode", kDword, "1"),
    On, Set(K7, "ProtectionMode", kDword, 1),
    Off, Set(K7, "ProtectionMode", kDword, 0),
    Tweak("ResShellAuto", "Restart the Shell Automatically ", "Windows NT/2000/XP"),
    ReadValue(K3, "AutoRestartShell", kDword, "1"),
    On, Set(K3, "AutoRestartShell", kDword, 1),
    Off, Set(K3, "AutoRestartShell", kDword, 0),
    Tweak("PropPassResume", "Prompt for Password on Resume", "Windows XP"),
    ReadValue(K8, "PromptPasswordOnResume", kDword, "1"),
    On, Set(K8, "PromptPasswordOnResume", kDword, 1),
    Off, Set(K8, "PromptPasswordOnResume", kDword, 0),
    Tweak("ResAccEventLog", "Restrict Access to the Event Logs ", "Windows NT/2000/XP"),
    ReadValue(K9, "RestrictGuestAccess", kDword, "1"),
    On, Set(K9, "RestrictGuestAccess", kDword, 1),
    Off, Set(K9, "RestrictGuestAccess", kDword, 0),
    Tweak("DisCDBurn", "Disable CD Burning ", "Windows XP"),
    ReadValue(K10, "NoCDBurning", kDword, "1"),
    On, Set(K10, "NoCDBurning", kDword, 1),
    Off, Set(K10, "NoCDBurning", kDword, 0),
};

}  // namespace system2

// clang-format on

constexpr PageTable kSecurityPages[] = {
    {"Security", "FillSecurity", "ApplySecurity", security::kSecurity},
    {"Active Desktop", "FillActiveDesktop", "ApplyActiveDesktop", active_desktop::kActiveDesktop},
    {"Control Panel", "FillControlPanel", "ApplyControlPanel", control_panel::kControlPanel},
    {"Display", "FillDisplay", "ApplyDisplay", display::kDisplay},
    {"Network1", "FillSecNetwork1", "ApplySecNetwork1",
     network1_passwords_printers_system1::kSecNetwork1},
    {"Passwords", "FillPasswords", "ApplyPasswords",
     network1_passwords_printers_system1::kPasswords},
    {"Printers", "FillPrinters", "ApplyPrinters", network1_passwords_printers_system1::kPrinters},
    {"System1", "FillSystem1", "ApplySystem1", network1_passwords_printers_system1::kSystem1},
    {"Desktop and Explorer", "FillDesktopExplorer", "ApplyDesktopExplorer",
     desktop_explorer::kDesktopExplorer},
    {"Login and Authentication", "FillLoginAuthentication", "ApplyLoginAuthentication",
     login_authentication::kLoginAuthentication},
    {"Networks", "FillSecNetworks", "ApplySecNetworks", networks::kSecNetworks},
    {"Privacy", "FillPrivacy", "ApplyPrivacy", privacy::kPrivacy},
    {"Remote Access", "FillRemoteAccess", "ApplyRemoteAccess", remote_access::kRemoteAccess},
    {"Start Menu and Taskbar", "FillStartMenuTaskbar", "ApplyStartMenuTaskbar",
     start_menu_taskbar::kStartMenuTaskbar},
    {"Documents and Folders", "FillDocumentsFolders", "ApplyDocumentsFolders",
     documents_folders::kDocumentsFolders},
    {"System2", "FillSystem2", "ApplySystem2", system2::kSystem2},
};
// A build-time check: any change to kSecurityPages that makes MatchesPageList answer false for
// Category::kSecurity stops compilation instead of surfacing at run time.
static_assert(MatchesPageList(Category::kSecurity, kSecurityPages));

}  // namespace

// The span views the constexpr array itself, which has static storage, so it stays valid for the
// whole run and no page is copied; pages come in kSecurityPages order.
std::span<const PageTable> SecurityPages() { return kSecurityPages; }

}  // namespace tweaks
