/*
 * Finds a menu item by caption and builds what the shell opens for it.
 */
#include "shell/menu_items.h"

namespace shell {

// Separators are skipped, so "-" never matches; the first match is returned.
const MenuItem* FindMenuItem(std::span<const MenuItem> menu, std::string_view caption) {
  for (const MenuItem& item : menu)
    if (item.action != MenuAction::kSeparator && item.caption == caption) return &item;
  return nullptr;
}

// Targets begin with a backslash, so a folder without a trailing one joins cleanly: "C:\App" gives
// "C:\App\manual.chm".
std::string OpenTarget(const MenuItem& item, std::string_view programFolder) {
  if (!item.besideProgram) return std::string(item.target);
  return std::string(programFolder) + std::string(item.target);
}

}  // namespace shell
