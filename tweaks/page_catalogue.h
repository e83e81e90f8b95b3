// The 75 tweak pages in catalogue order: the order in which they are filled
// at start-up, walked by Apply and read by the state refresh.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tweaks {

enum class Category { kHardware, kNetwork, kSecurity, kSoftware, kWindows };
inline constexpr Category kCategories[] = {Category::kHardware, Category::kNetwork,
                                           Category::kSecurity, Category::kSoftware,
                                           Category::kWindows};

inline constexpr std::size_t kPageCount = 75;

// The list every category's pages are checked against: each page's
// category, tree node and number of rows, in catalogue order.
struct PageListing {
  Category category;
  std::string_view treeText;
  std::size_t rows;
};

// clang-format off
inline constexpr std::array<PageListing, kPageCount> kPageList{{
    {Category::kHardware, "Hardware", 7},
    {Category::kHardware, "Disk Drives", 7},
    {Category::kHardware, "Mice and Keyboards", 14},
    {Category::kHardware, "Modems and Communications", 7},
    {Category::kHardware, "Printers and Plotters", 12},
    {Category::kHardware, "Processor and Motherboard", 9},
    {Category::kHardware, "Video and Graphics", 12},
    {Category::kNetwork, "Network", 12},
    {Category::kNetwork, "Clients", 15},
    {Category::kNetwork, "Internet and Remote Access", 14},
    {Category::kNetwork, "Protocols", 8},
    {Category::kNetwork, "TCP/IP", 46},
    {Category::kNetwork, "WINS", 7},
    {Category::kNetwork, "Servers", 10},
    {Category::kSecurity, "Security", 10},
    {Category::kSecurity, "Active Desktop", 7},
    {Category::kSecurity, "Control Panel", 50},
    {Category::kSecurity, "Display", 8},
    {Category::kSecurity, "Network1", 3},
    {Category::kSecurity, "Passwords", 4},
    {Category::kSecurity, "Printers", 3},
    {Category::kSecurity, "System1", 4},
    {Category::kSecurity, "Desktop and Explorer", 18},
    {Category::kSecurity, "Login and Authentication", 17},
    {Category::kSecurity, "Networks", 37},
    {Category::kSecurity, "Privacy", 9},
    {Category::kSecurity, "Remote Access", 8},
    {Category::kSecurity, "Start Menu and Taskbar", 16},
    {Category::kSecurity, "Documents and Folders", 8},
    {Category::kSecurity, "System2", 14},
    {Category::kSoftware, "Software", 5},
    {Category::kSoftware, "Internet Explorer", 12},
    {Category::kSoftware, "Appearance", 11},
    {Category::kSoftware, "Network and Connections", 3},
    {Category::kSoftware, "Search Features", 2},
    {Category::kSoftware, "IE Security", 16},
    {Category::kSoftware, "IE Restriction", 17},
    {Category::kSoftware, "IE Control Panel1", 19},
    {Category::kSoftware, "IE Control Panel2", 19},
    {Category::kSoftware, "Media Player", 10},
    {Category::kSoftware, "Microsoft Office", 8},
    {Category::kSoftware, "Outlook", 10},
    {Category::kSoftware, "Outlook Express", 7},
    {Category::kSoftware, "PC Anywhere", 25},
    {Category::kSoftware, "Windows CE", 6},
    {Category::kSoftware, "Windows Messanger", 12},
    {Category::kWindows, "Windows", 2},
    {Category::kWindows, "Accessories", 8},
    {Category::kWindows, "Command Processor", 11},
    {Category::kWindows, "Dr Watson", 7},
    {Category::kWindows, "Registry Editor", 1},
    {Category::kWindows, "Task Scheduler", 8},
    {Category::kWindows, "Windows Installer", 2},
    {Category::kWindows, "Appearance and Display", 15},
    {Category::kWindows, "Icons and Fonts", 5},
    {Category::kWindows, "Menus and Windows", 6},
    {Category::kWindows, "Desktop", 10},
    {Category::kWindows, "Explorer", 25},
    {Category::kWindows, "File System", 10},
    {Category::kWindows, "Caching and Memory", 4},
    {Category::kWindows, "Files and Shortcuts", 9},
    {Category::kWindows, "Maintenance", 6},
    {Category::kWindows, "Login and Authentications", 12},
    {Category::kWindows, "StartMenu and Taskbar", 12},
    {Category::kWindows, "Document and Folder", 7},
    {Category::kWindows, "Taskbar", 8},
    {Category::kWindows, "Startup and Shutdown", 15},
    {Category::kWindows, "Systems", 19},
    {Category::kWindows, "Scripts", 9},
    {Category::kWindows, "Services", 8},
    {Category::kWindows, "Windows File Checker", 5},
    {Category::kWindows, "Troubleshooting", 10},
    {Category::kWindows, "Crash Control", 5},
    {Category::kWindows, "Logging", 7},
    {Category::kWindows, "Repair", 3},
}};
// clang-format on

struct PageInfo {
  Category category;
  int index;                   // the element of the category's list array
  std::string_view treeText;   // the tree node that shows the page
  std::string_view fillName;   // the page's fill procedure
  std::string_view applyName;  // the page's apply procedure
};

// The pages as their categories declare them, in catalogue order.
const std::array<PageInfo, kPageCount>& Pages();

// The name of a category's list array: "LstHome", "LstNetwork", ...
std::string_view ListArrayName(Category category);

}  // namespace tweaks
