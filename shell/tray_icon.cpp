#include "shell/tray_icon.h"

#include <shellapi.h>

namespace shell {
namespace {

NOTIFYICONDATAA Record(HWND owner, HICON icon) {
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = owner;
  data.uID = 1;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = TrayIcon::kCallbackMessage;
  data.hIcon = icon;
  lstrcpynA(data.szTip, "Dranwick", sizeof data.szTip);
  return data;
}

}  // namespace

bool TrayIcon::Add(HWND owner, HICON icon) {
  owner_ = owner;
  NOTIFYICONDATAA data = Record(owner, icon);
  if (present_) Shell_NotifyIconA(NIM_DELETE, &data);
  present_ = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
  return present_;
}

void TrayIcon::Remove() {
  if (!present_) return;
  NOTIFYICONDATAA data = Record(owner_, nullptr);
  Shell_NotifyIconA(NIM_DELETE, &data);
  present_ = false;
}

}  // namespace shell
