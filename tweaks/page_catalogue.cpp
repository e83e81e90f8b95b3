#include "tweaks/page_catalogue.h"

namespace tweaks {

const std::array<PageInfo, kPageCount>& Pages() {
  static constexpr std::array<PageInfo, kPageCount> kPages{{
      {Category::kHardware, 0, "Hardware", "FillHardware", "ApplyHardware"},
      {Category::kHardware, 1, "Disk Drives", "FillDiskDrives", "ApplyDiskDrives"},
      {Category::kHardware, 2, "Mice and Keyboards", "FillMiceKeyboards", "ApplyMiceKeyboards"},
      {Category::kHardware, 3, "Modems and Communications", "FillModemsCommunications",
       "ApplyModemsCommunications"},
      {Category::kHardware, 4, "Printers and Plotters", "FillPrintersPlotters",
       "ApplyPrintersPlotters"},
      {Category::kHardware, 5, "Processor and Motherboard", "FillProcessorMotherboard",
       "ApplyProcessorMotherboard"},
      {Category::kHardware, 6, "Video and Graphics", "FillVideoGraphics", "ApplyVideoGraphics"},
      {Category::kNetwork, 0, "Network", "FillNetwork", "ApplyNetwork"},
      {Category::kNetwork, 1, "Clients", "FillClients", "ApplyClients"},
      {Category::kNetwork, 2, "Internet and Remote Access", "FillInternetRemoteAccess",
       "ApplyInternetRemoteAccess"},
      {Category::kNetwork, 3, "Protocols", "FillProtocols", "ApplyProtocols"},
      {Category::kNetwork, 4, "TCP/IP", "FillTcpIp", "ApplyTcpIp"},
      {Category::kNetwork, 5, "WINS", "FillWins", "ApplyWins"},
      {Category::kNetwork, 6, "Servers", "FillServers", "ApplyServers"},
      {Category::kSecurity, 0, "Security", "FillSecurity", "ApplySecurity"},
      {Category::kSecurity, 1, "Active Desktop", "FillActiveDesktop", "ApplyActiveDesktop"},
      {Category::kSecurity, 2, "Control Panel", "FillControlPanel", "ApplyControlPanel"},
      {Category::kSecurity, 3, "Display", "FillDisplay", "ApplyDisplay"},
      {Category::kSecurity, 4, "Network1", "FillSecNetwork1", "ApplySecNetwork1"},
      {Category::kSecurity, 5, "Passwords", "FillPasswords", "ApplyPasswords"},
      {Category::kSecurity, 6, "Printers", "FillPrinters", "ApplyPrinters"},
      {Category::kSecurity, 7, "System1", "FillSystem1", "ApplySystem1"},
      {Category::kSecurity, 8, "Desktop and Explorer", "FillDesktopExplorer",
       "ApplyDesktopExplorer"},
      {Category::kSecurity, 9, "Login and Authentication", "FillLoginAuthentication",
       "ApplyLoginAuthentication"},
      {Category::kSecurity, 10, "Networks", "FillSecNetworks", "ApplySecNetworks"},
      {Category::kSecurity, 11, "Privacy", "FillPrivacy", "ApplyPrivacy"},
      {Category::kSecurity, 12, "Remote Access", "FillRemoteAccess", "ApplyRemoteAccess"},
      {Category::kSecurity, 13, "Start Menu and Taskbar", "FillStartMenuTaskbar",
       "ApplyStartMenuTaskbar"},
      {Category::kSecurity, 14, "Documents and Folders", "FillDocumentsFolders",
       "ApplyDocumentsFolders"},
      {Category::kSecurity, 15, "System2", "FillSystem2", "ApplySystem2"},
      {Category::kSoftware, 0, "Software", "FillSoftware", "ApplySoftware"},
      {Category::kSoftware, 1, "Internet Explorer", "FillInternetExplorer",
       "ApplyInternetExplorer"},
      {Category::kSoftware, 2, "Appearance", "FillIEAppearance", "ApplyIEAppearance"},
      {Category::kSoftware, 3, "Network and Connections", "FillIENetworkConnections",
       "ApplyIENetworkConnections"},
      {Category::kSoftware, 4, "Search Features", "FillIESearchFeatures", "ApplyIESearchFeatures"},
      {Category::kSoftware, 5, "IE Security", "FillIESecurity", "ApplyIESecurity"},
      {Category::kSoftware, 6, "IE Restriction", "FillIERestriction", "ApplyIERestriction"},
      {Category::kSoftware, 7, "IE Control Panel1", "FillIEControlPanel1", "ApplyIEControlPanel1"},
      {Category::kSoftware, 8, "IE Control Panel2", "FillIEControlPanel2", "ApplyIEControlPanel2"},
      {Category::kSoftware, 9, "Media Player", "FillMediaPlayer", "ApplyMediaPlayer"},
      {Category::kSoftware, 10, "Microsoft Office", "FillMicrosoftOffice", "ApplyMicrosoftOffice"},
      {Category::kSoftware, 11, "Outlook", "FillOutlook", "ApplyOutlook"},
      {Category::kSoftware, 12, "Outlook Express", "FillOutlookExpress", "ApplyOutlookExpress"},
      {Category::kSoftware, 13, "PC Anywhere", "FillPCAnywhere", "ApplyPCAnywhere"},
      {Category::kSoftware, 14, "Windows CE", "FillWindowsCE", "ApplyWindowsCE"},
      {Category::kSoftware, 15, "Windows Messanger", "FillWindowsMessenger",
       "ApplyWindowsMessenger"},
      {Category::kWindows, 0, "Windows", "FillWindows", "ApplyWindows"},
      {Category::kWindows, 1, "Accessories", "FillAccessories", "ApplyAccessories"},
      {Category::kWindows, 2, "Command Processor", "FillCommandProcessor", "ApplyCommandProcessor"},
      {Category::kWindows, 3, "Dr Watson", "FillDrWatson", "ApplyDrWatson"},
      {Category::kWindows, 4, "Registry Editor", "FillRegistryEditor", "ApplyRegistryEditor"},
      {Category::kWindows, 5, "Task Scheduler", "FillTaskScheduler", "ApplyTaskScheduler"},
      {Category::kWindows, 6, "Windows Installer", "FillWindowsInstaller", "ApplyWindowsInstaller"},
      {Category::kWindows, 7, "Appearance and Display", "FillAppearanceDisplay",
       "ApplyAppearanceDisplay"},
      {Category::kWindows, 8, "Icons and Fonts", "FillIconsFonts", "ApplyIconsFonts"},
      {Category::kWindows, 9, "Menus and Windows", "FillMenusWindows", "ApplyMenusWindows"},
      {Category::kWindows, 10, "Desktop", "FillWinDesktop", "ApplyWinDesktop"},
      {Category::kWindows, 11, "Explorer", "FillWinExplorer", "ApplyWinExplorer"},
      {Category::kWindows, 12, "File System", "FillFileSystem", "ApplyFileSystem"},
      {Category::kWindows, 13, "Caching and Memory", "FillCachingMemory", "ApplyCachingMemory"},
      {Category::kWindows, 14, "Files and Shortcuts", "FillFilesShortcuts", "ApplyFilesShortcuts"},
      {Category::kWindows, 15, "Maintenance", "FillMaintenance", "ApplyMaintenance"},
      {Category::kWindows, 16, "Login and Authentications", "FillWinLoginAuthentications",
       "ApplyWinLoginAuthentications"},
      {Category::kWindows, 17, "StartMenu and Taskbar", "FillWinStartMenuTaskbar",
       "ApplyWinStartMenuTaskbar"},
      {Category::kWindows, 18, "Document and Folder", "FillWinDocumentFolder",
       "ApplyWinDocumentFolder"},
      {Category::kWindows, 19, "Taskbar", "FillTaskbar", "ApplyTaskbar"},
      {Category::kWindows, 20, "Startup and Shutdown", "FillStartupShutdown",
       "ApplyStartupShutdown"},
      {Category::kWindows, 21, "Systems", "FillWinSystems", "ApplyWinSystems"},
      {Category::kWindows, 22, "Scripts", "FillScripts", "ApplyScripts"},
      {Category::kWindows, 23, "Services", "FillServices", "ApplyServices"},
      {Category::kWindows, 24, "Windows File Checker", "FillWindowsFileChecker",
       "ApplyWindowsFileChecker"},
      {Category::kWindows, 25, "Troubleshooting", "FillTroubleshooting", "ApplyTroubleshooting"},
      {Category::kWindows, 26, "Crash Control", "FillCrashControl", "ApplyCrashControl"},
      {Category::kWindows, 27, "Logging", "FillLogging", "ApplyLogging"},
      {Category::kWindows, 28, "Repair", "FillRepair", "ApplyRepair"},
  }};
  return kPages;
}

std::string_view ListArrayName(Category category) {
  switch (category) {
    case Category::kHardware:
      return "LstHome";
    case Category::kNetwork:
      return "LstNetwork";
    case Category::kSecurity:
      return "LstSecurity";
    case Category::kSoftware:
      return "LstSoftware";
    case Category::kWindows:
      return "LstWndows";
  }
  return {};
}

}  // namespace tweaks
