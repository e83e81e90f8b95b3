/*
 * Builds a popup menu from a parsed list, tracks it until the user chooses or dismisses it, and
 * maps the chosen command id back to its caption through the stored caption table. Popup combines
 * AddItem and ShowMenu, then replaces the menu with an empty one.
 */
#include "shell/dynamic_popup_menu.h"

namespace shell {

DynamicPopupMenu::DynamicPopupMenu(HWND owner) : owner_(owner), menu_(CreatePopupMenu()) {}

std::string DynamicPopupMenu::Popup(std::string_view items) {
  const auto entries = ParsePopupList(items);
  if (!entries) return {};
  bool fits = true;
  for (const PopupEntry& entry : *entries) {
    if (entry.id >= PopupCaptions::kSlots) {
      fits = false;  // ids past the caption table cannot be answered
      break;
    }
    AddItem(entry.id, entry.caption, false, false, 0, nullptr, nullptr);
  }
  // Nothing is shown when any id falls past the caption table, but the items already added are
  // still discarded by the reset below.
  const std::string chosen = fits ? ItemText(ShowMenu(-1, -1, nullptr)) : std::string{};
  menu_.reset(CreatePopupMenu());  // every call starts from an empty menu
  return chosen;
}

void DynamicPopupMenu::AddItem(int id, const std::string& caption, bool isDefault, bool checked,
                               int state, HBITMAP unchecked, HBITMAP checkedBitmap) {
  HMENU menu = menu_.get();
  const auto command = static_cast<UINT_PTR>(id);
  // A caption of a single dash becomes a separator. Its caption is still stored under its id.
  if (caption == "-")
    AppendMenuA(menu, MF_SEPARATOR, command, nullptr);
  else
    AppendMenuA(menu, checked ? MF_CHECKED : MF_STRING, command, caption.c_str());
  SetMenuItemBitmaps(menu, static_cast<UINT>(id), MF_BYCOMMAND, unchecked, checkedBitmap);
  if (isDefault) SetMenuDefaultItem(menu, static_cast<UINT>(id), FALSE);
  if (state == 1) EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_DISABLED);
  if (state == 2) EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | MF_GRAYED);
  captions_.Store(id, caption);
}

int DynamicPopupMenu::ShowMenu(int x, int y, HWND anchor) {
  POINT at{x, y};
  // With no anchor window, each coordinate given as -1 is taken from the cursor. With an anchor,
  // the menu opens at the anchor's bottom-left corner and x and y are ignored.
  if (!anchor || anchor == reinterpret_cast<HWND>(-1)) {
    POINT cursor{};
    GetCursorPos(&cursor);
    if (x == -1) at.x = cursor.x;
    if (y == -1) at.y = cursor.y;
  } else {
    RECT below{};
    GetWindowRect(anchor, &below);
    at = {below.left, below.bottom};
  }
  const BOOL chosen =
      TrackPopupMenuEx(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, owner_, nullptr);
  PostMessageA(owner_, WM_NULL, 0, 0);  // lets a menu opened from the tray close properly
  return static_cast<int>(chosen);
}

}  // namespace shell
