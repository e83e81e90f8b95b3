// The hidden window that lends the main window its two designed menus: the
// theme menu and the help menu. Loaded on first use and never shown.
#pragma once

#include <windows.h>

#include "services/cls_registry.h"
#include "services/win32_handles.h"
#include "shell/theme.h"

namespace shell {

class FrmInfo {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    virtual void ShowThemePictures(const ThemePictures& pictures) = 0;
    virtual void ShowAboutBox() = 0;
  };

  // The theme menu stores its choice through `registry`.
  FrmInfo(Host& host, reg::clsRegistry& registry);

  // Pop the menus up at the mouse cursor over `owner` and act on the choice.
  void PopupThemeMenu(HWND owner);
  void PopupHelpMenu(HWND owner);

  void mnuVistaTheme_Click(int index);
  void popHelp_Click(int index);

 private:
  int Track(HMENU menu, HWND owner) const;

  Host& host_;
  reg::clsRegistry& registry_;
  win32::UniqueWindow window_;
  win32::UniqueMenu mnuTheme_;
  win32::UniqueMenu mnuHelp_;
};

}  // namespace shell
