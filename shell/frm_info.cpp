/*
 * Creates a hidden tool window and builds the theme and help popup menus from their caption
 * tables. Track shows a menu at the cursor and turns the chosen command id into a zero-based table
 * index, or -1 when the menu is dismissed. The click handlers act on that index. A theme choice
 * goes through the registry and returns to the host as pictures. A help choice shows the about box
 * or opens a target through the shell from the hidden window.
 */
#include "shell/frm_info.h"

#include <iterator>
#include <string>
#include <vector>

#include "services/win32_window.h"
#include "shell/menu_items.h"
#include "shell/shell_open.h"

namespace shell {
namespace {

// Menu command ids are the item's index plus one, so 0 means dismissed.
win32::UniqueMenu BuildMenu(const std::vector<std::string>& captions) {
  win32::UniqueMenu menu(CreatePopupMenu());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const bool separator = captions[i] == "-";
    // Separators also take the id i + 1, so every caption's index stays aligned with its entry in
    // the menu table.
    AppendMenuA(menu.get(), separator ? MF_SEPARATOR : MF_STRING, i + 1,
                separator ? nullptr : captions[i].c_str());
  }
  return menu;
}

}  // namespace

FrmInfo::FrmInfo(Host& host, reg::clsRegistry& registry) : host_(host), registry_(registry) {
  window_.reset(CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "frmInfo", WS_POPUP, 0, 0, 0, 0,
                                nullptr, nullptr, win32::Instance(), nullptr));
  std::vector<std::string> themeCaptions, helpCaptions;
  for (const ThemeMenuItem& item : kThemeMenu) themeCaptions.emplace_back(item.caption);
  for (const MenuItem& item : kHelpMenu) helpCaptions.emplace_back(item.caption);
  mnuTheme_ = BuildMenu(themeCaptions);
  mnuHelp_ = BuildMenu(helpCaptions);
}

int FrmInfo::Track(HMENU menu, HWND owner) const {
  POINT cursor{};
  GetCursorPos(&cursor);
  const BOOL chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON,
                                       cursor.x, cursor.y, owner, nullptr);
  // TPM_RETURNCMD answers 0 on dismissal, which becomes -1; both popup handlers skip negative
  // indexes.
  return static_cast<int>(chosen) - 1;
}

void FrmInfo::PopupThemeMenu(HWND owner) {
  const int index = Track(mnuTheme_.get(), owner);
  if (index >= 0) mnuVistaTheme_Click(index);
}

void FrmInfo::PopupHelpMenu(HWND owner) {
  const int index = Track(mnuHelp_.get(), owner);
  if (index >= 0) popHelp_Click(index);
}

void FrmInfo::mnuVistaTheme_Click(int index) {
  if (const auto pictures = ChooseThemeItem(registry_, index)) host_.ShowThemePictures(*pictures);
}

void FrmInfo::popHelp_Click(int index) {
  // The handler is public, so its index is checked against the help table's size rather than
  // trusted to come from Track.
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(kHelpMenu)) return;
  const MenuItem& item = kHelpMenu[index];
  if (item.action == MenuAction::kShowAboutBox) host_.ShowAboutBox();
  // Both the target and the working folder are passed to the shell; the target is resolved against
  // the program's folder.
  if (item.action == MenuAction::kOpen)
    OpenWithShell(window_.get(), "Open", OpenTarget(item, ProgramFolder()), "C:\\", SW_SHOWNORMAL);
}

}  // namespace shell
