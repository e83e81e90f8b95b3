#include "shell/frm_info.h"

#include <array>
#include <string>

#include "services/win32_window.h"
#include "shell/shell_open.h"
#include "shell/web_addresses.h"

namespace shell {
namespace {

constexpr std::array<const char*, 6> kHelpItems = {
    "Help", "About Product", "-", "Homepage", "Feedback (Bug, Suggestion)...", "Check For Updates"};

// Menu command ids are the item's index plus one, so 0 means dismissed.
win32::UniqueMenu BuildMenu(const char* const* captions, std::size_t count) {
  win32::UniqueMenu menu(CreatePopupMenu());
  for (std::size_t i = 0; i < count; ++i) {
    const bool separator = std::string(captions[i]) == "-";
    AppendMenuA(menu.get(), separator ? MF_SEPARATOR : MF_STRING, i + 1,
                separator ? nullptr : captions[i]);
  }
  return menu;
}

}  // namespace

FrmInfo::FrmInfo(Host& host, reg::clsRegistry& registry) : host_(host), registry_(registry) {
  window_.reset(CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "frmInfo", WS_POPUP, 0, 0, 0, 0,
                                nullptr, nullptr, win32::Instance(), nullptr));
  std::array<const char*, kThemeMenu.size()> themeCaptions{};
  for (std::size_t i = 0; i < kThemeMenu.size(); ++i)
    themeCaptions[i] = kThemeMenu[i].caption.data();
  mnuTheme_ = BuildMenu(themeCaptions.data(), themeCaptions.size());
  mnuHelp_ = BuildMenu(kHelpItems.data(), kHelpItems.size());
}

int FrmInfo::Track(HMENU menu, HWND owner) const {
  POINT cursor{};
  GetCursorPos(&cursor);
  const BOOL chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON,
                                       cursor.x, cursor.y, owner, nullptr);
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
  HWND owner = window_.get();
  switch (index) {
    case 0:
      OpenWithShell(owner, "Open", ProgramFolder() + "\\manual.chm", "C:\\", SW_SHOWNORMAL);
      break;
    case 1:
      host_.ShowAboutBox();
      break;
    case 3:
      OpenWithShell(owner, "Open", web::kMakerHome, "C:\\", SW_SHOWNORMAL);
      break;
    case 4:
      OpenWithShell(owner, "Open", web::kMakerSupport, "C:\\", SW_SHOWNORMAL);
      break;
    case 5:
      OpenWithShell(owner, "Open", web::kMakerProducts, "C:\\", SW_SHOWNORMAL);
      break;
    default:
      break;
  }
}

}  // namespace shell
