/*
 * Keeps one notification-area icon, known by its owner window and id 1, and can put it back after
 * the taskbar restarts. Add and Remove build the same record, so a delete finds the icon by the
 * same window and id.
 */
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

// An elevated window hears messages from the unelevated shell only when it
// lets them through. Windows Vista has only the process-wide switch.
void AllowFromShell(HWND window, UINT message) {
  using PerWindow = BOOL(WINAPI*)(HWND, UINT, DWORD, PCHANGEFILTERSTRUCT);
  const FARPROC found =
      GetProcAddress(GetModuleHandleA("user32.dll"), "ChangeWindowMessageFilterEx");
  // The per-window filter is looked up at run time; where user32 does not export it, the
  // process-wide switch is used instead.
  if (const auto perWindow = reinterpret_cast<PerWindow>(reinterpret_cast<void*>(found)))
    perWindow(window, message, MSGFLT_ALLOW, nullptr);
  else
    ChangeWindowMessageFilter(message, MSGFLT_ADD);
}

}  // namespace

UINT TrayIcon::ListenForTaskbar(HWND owner) {
  const UINT message = RegisterWindowMessageA("TaskbarCreated");
  // A zero answer means registration failed, so nothing is let through and zero is returned.
  if (message) AllowFromShell(owner, message);
  return message;
}

bool TrayIcon::Add(HWND owner, HICON icon) {
  owner_ = owner;
  NOTIFYICONDATAA data = Record(owner, icon);
  // An icon still recorded as present is deleted before the add, so calling Add again replaces it.
  if (present_) Shell_NotifyIconA(NIM_DELETE, &data);
  present_ = Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
  return present_;
}

void TrayIcon::Remove() {
  if (!present_) return;
  // Deletion needs only the window and id, so the icon is left null.
  NOTIFYICONDATAA data = Record(owner_, nullptr);
  Shell_NotifyIconA(NIM_DELETE, &data);
  present_ = false;
}

}  // namespace shell
