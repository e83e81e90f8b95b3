// The hidden window that lends the main window its two designed menus: the
// theme menu and the help menu. Loaded on first use and never shown.
#pragma once

#include <windows.h>

#include "shell/theme.h"
#include "shell/win32_handles.h"

namespace shell {

class FrmInfo {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    virtual void ShowThemePictures(const ThemePictures& pictures) = 0;
    virtual void ShowAboutBox() = 0;
  };

  explicit FrmInfo(Host& host);

  // Pop the menus up at the mouse cursor over `owner` and act on the choice.
  void PopupThemeMenu(HWND owner);
  void PopupHelpMenu(HWND owner);

  void mnuVistaTheme_Click(int index);
  void popHelp_Click(int index);

 private:
  int Track(HMENU menu, HWND owner) const;

  Host& host_;
  UniqueWindow window_;
  UniqueMenu mnuTheme_;
  UniqueMenu mnuHelp_;
};

}  // namespace shell
