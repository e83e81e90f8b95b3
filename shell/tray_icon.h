// The notification-area icon: the way back to the window while it is hidden.
#pragma once

#include <windows.h>

namespace shell {

class TrayIcon {
 public:
  // The shell reports the icon's mouse messages to the window with this
  // private message; lParam carries the mouse message.
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  TrayIcon() = default;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon() { Remove(); }

  // The message the shell broadcasts when the taskbar starts again, which
  // takes every icon with it; `owner` is let hear it also when it runs
  // elevated. The owner adds its icon again on it.
  static UINT ListenForTaskbar(HWND owner);

  // Adds the icon (again, after the taskbar was re-created); answers whether it is there.
  bool Add(HWND owner, HICON icon);
  void Remove();
  bool Present() const { return present_; }

 private:
  HWND owner_ = nullptr;
  bool present_ = false;
};

}  // namespace shell
