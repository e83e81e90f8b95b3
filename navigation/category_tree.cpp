/*
 * Holds the fixed table of tree nodes and maps a clicked node's text to what it opens. TreeNodes
 * lists rows in insertion order, and each row names its parent by key, so DrawOptions can hang
 * every row under one already inserted. Dispatch first searches the tweak page catalogue for a
 * page whose tree text matches, then a short table of information views. A page therefore always
 * wins over a view with the same text.
 */
#include "navigation/category_tree.h"

#include "tweaks/page_catalogue.h"

namespace navigation {

// Each row is text, parent key, own key, picture key and expanded flag. A row's parent key must be
// the key of an earlier row, because DrawOptions looks parents up among rows already inserted and
// drops a row whose parent is not there, along with its subtree. Two rows are roots. The one shown
// as "Home" has the key "Root" and holds the Windows, Software, Security, Network and Hardware
// branches. "System Information" has the key "Home" and holds the information views. Only these
// two are expanded.
const std::array<TreeNode, kNodeCount>& TreeNodes() {
  // Keys name the parent of later rows; texts stay exactly as the user knows them.
  static constexpr std::array<TreeNode, kNodeCount> kNodes{{
      {"Home", "", "Root", "Home", true},
      {"Windows", "Root", "Windows", "Windows", false},
      {"Accessories", "Windows", "Accessories", "Accessories", false},
      {"Command Processor", "Accessories", "", "Command", false},
      {"Dr Watson", "Accessories", "", "Watson", false},
      {"Registry Editor", "Accessories", "", "Registry", false},
      {"Task Scheduler", "Accessories", "", "TaskShudel", false},
      {"Windows Installer", "Accessories", "", "WinInstaller", false},
      {"Appearance and Display", "Windows", "Apperance", "Appearance", false},
      {"Icons and Fonts", "Apperance", "", "Fonts", false},
      {"Menus and Windows", "Apperance", "", "EffectMenu", false},
      {"Desktop", "Windows", "", "Display", false},
      {"Explorer", "Windows", "", "Folder", false},
      {"File System", "Windows", "FileSystem", "FileSystem", false},
      {"Caching and Memory", "FileSystem", "", "CachingMemory", false},
      {"Files and Shortcuts", "FileSystem", "FileShort", "FileShortcut", false},
      {"Maintenance", "FileSystem", "", "Maintenanace", false},
      {"Login and Authentications", "Windows", "", "Authentication", false},
      {"StartMenu and Taskbar", "Windows", "StartTask", "StartMenu", false},
      {"Document and Folder", "StartTask", "", "DocumentExp", false},
      {"Taskbar", "StartTask", "", "StartMenu", false},
      {"Startup and Shutdown", "Windows", "", "StartShutdown", false},
      {"Systems", "Windows", "System", "System", false},
      {"Scripts", "System", "", "Script", false},
      {"Services", "System", "", "Services", false},
      {"Windows File Checker", "System", "", "ControlPanel", false},
      {"Troubleshooting", "Windows", "Shooting", "TroubleShoot", false},
      {"Crash Control", "Shooting", "", "Crash", false},
      {"Logging", "Shooting", "", "Logging", false},
      {"Repair", "Shooting", "", "ControlPanel", false},
      {"Software", "Root", "Software", "Software", false},
      {"Internet Explorer", "Software", "Internet", "IExplorer", false},
      {"Appearance", "Internet", "", "Appearance", false},
      {"Network and Connections", "Internet", "", "NetworkConn", false},
      {"Search Features", "Internet", "", "SearchFeature", false},
      {"IE Security", "Internet", "", "Security", false},
      {"IE Restriction", "Internet", "", "IErestriction", false},
      {"IE Control Panel1", "Internet", "", "ControlPanel", false},
      {"IE Control Panel2", "Internet", "", "ControlPanel", false},
      {"Media Player", "Software", "", "MediaPlayr", false},
      {"Microsoft Office", "Software", "Microsoft", "MicroOffice", false},
      {"Outlook", "Microsoft", "", "OutLookExpress", false},
      {"Outlook Express", "Software", "", "OutLookExpress", false},
      {"PC Anywhere", "Software", "", "PcAnywhere", false},
      {"Windows CE", "Software", "", "WinCE", false},
      {"Windows Messanger", "Software", "", "Messanger", false},
      {"Security", "Root", "Security", "Security", false},
      {"Active Desktop", "Security", "", "Display", false},
      {"Control Panel", "Security", "ControlPanel", "ControlPanel", false},
      {"Display", "ControlPanel", "", "Display", false},
      {"Network1", "ControlPanel", "", "NetworkConn", false},
      {"Passwords", "ControlPanel", "", "Password", false},
      {"Printers", "ControlPanel", "", "PrinterPlotter", false},
      {"System1", "ControlPanel", "", "System", false},
      {"Desktop and Explorer", "Security", "", "DeskExplorer", false},
      {"Login and Authentication", "Security", "", "Authentication", false},
      {"Networks", "Security", "", "NetworkConn", false},
      {"Privacy", "Security", "", "Privacy", false},
      {"Remote Access", "Security", "", "RemoteAccess", false},
      {"Start Menu and Taskbar", "Security", "StartMenu", "StartMenu", false},
      {"Documents and Folders", "StartMenu", "", "DocumentExp", false},
      {"System2", "Security", "", "System", false},
      {"Network", "Root", "Network", "NetworkConn", false},
      {"Clients", "Network", "", "NetworkConn", false},
      {"Internet and Remote Access", "Network", "", "RemoteAccess", false},
      {"Protocols", "Network", "Protocols", "Protocols", false},
      {"TCP/IP", "Protocols", "", "Protocols", false},
      {"WINS", "Protocols", "", "Protocols", false},
      {"Servers", "Network", "", "Server", false},
      {"Hardware", "Root", "Hardware", "Hardware", false},
      {"Disk Drives", "Hardware", "", "Disk Drives", false},
      {"Mice and Keyboards", "Hardware", "", "MouseKeybord", false},
      {"Modems and Communications", "Hardware", "", "ModemConnection", false},
      {"Printers and Plotters", "Hardware", "", "PrinterPlotter", false},
      {"Processor and Motherboard", "Hardware", "", "Processor", false},
      {"Video and Graphics", "Hardware", "", "Clients", false},
      {"System Information", "", "Home", "info", true},
      {"Computer Information", "Home", "CompProfile", "info", false},
      {"System Information", "Home", "", "info", false},
      {"Drives Information", "Home", "", "info", false},
      {"Running Processes", "Home", "", "info", false},
      {"BIOS Information", "Home", "", "info", false},
      {"Installed Programs", "Home", "", "info", false},
  }};
  // A function-local static constexpr table, so every call returns the same array.
  return kNodes;
}

ClickTarget Dispatch(std::string_view nodeText) {
  // The root text opens nothing, and it is checked before the catalogue so no page can claim it.
  if (nodeText == "Home") return {};
  // Linear scan in catalogue order: the first page whose tree text matches gives its index, and
  // the view is left empty.
  const auto& pages = tweaks::Pages();
  for (std::size_t page = 0; page < pages.size(); ++page)
    if (pages[page].treeText == nodeText) return {page, std::nullopt};
  struct View {
    std::string_view text;
    InfoView view;
  };
  // Searched only when no page matched. "System Information" is the text of both the second root
  // and its first child, so a click on either opens the system view unless a page carries that
  // text.
  static constexpr View kViews[] = {
      {"Computer Information", InfoView::kComputer},
      {"Running Processes", InfoView::kProcesses},
      {"BIOS Information", InfoView::kBios},
      {"Drives Information", InfoView::kDrives},
      {"System Information", InfoView::kSystem},
      {"Installed Programs", InfoView::kInstalledPrograms},
  };
  for (const View& v : kViews)
    if (v.text == nodeText) return {std::nullopt, v.view};
  // A text in neither table gives both parts empty, the same result as Home.
  return {};
}

}  // namespace navigation
