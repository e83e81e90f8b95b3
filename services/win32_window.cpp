/*
 * Registers window classes and measures windows: where a child sits in its parent, and how wide a
 * control's text draws in its own font.
 */
#include "services/win32_window.h"

#include <string>

#include "services/win32_handles.h"

namespace win32 {

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

bool RegisterWindowClass(const char* name, WNDPROC proc, HICON icon) {
  WNDCLASSA known{};
  // A class already registered for this module is kept as it is, with its first procedure and
  // icon.
  if (GetClassInfoA(Instance(), name, &known)) return true;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = Instance();
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // the arrow
  windowClass.lpszClassName = name;
  return RegisterClassA(&windowClass) != 0;
}

RECT RectInParent(HWND child) {
  RECT area{};
  GetWindowRect(child, &area);
  // A RECT is two POINTs, so both corners are mapped from screen to parent client coordinates.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&area), 2);
  return area;
}

SIZE TextExtent(HWND control) {
  // One extra character for the terminating NUL; length is what was actually copied.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  const int length = GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
  const WindowDc dc(control);
  const SelectIn font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32A(dc.get(), text.c_str(), length, &extent);
  return extent;
}

}  // namespace win32
