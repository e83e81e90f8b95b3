// A popup menu built from a comma-separated list, shown at the mouse cursor;
// answers the chosen item's caption, or the empty text when dismissed.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "shell/popup_list.h"
#include "services/win32_handles.h"

namespace shell {

class DynamicPopupMenu {
 public:
  // `owner` receives the menu's messages; it may be hidden.
  explicit DynamicPopupMenu(HWND owner);

  std::string Popup(std::string_view items);
  // The current menu's handle.
  HMENU hwnd() const { return menu_.get(); }

  void AddItem(int id, const std::string& caption, bool isDefault, bool checked, int state,
               HBITMAP unchecked, HBITMAP checkedBitmap);
  // x, y and anchor may be -1 (not given): the menu opens at the cursor.
  int ShowMenu(int x, int y, HWND anchor);
  std::string ItemText(int id) const { return captions_.ItemText(id); }

 private:
  HWND owner_;
  win32::UniqueMenu menu_;
  PopupCaptions captions_;
};

}  // namespace shell
