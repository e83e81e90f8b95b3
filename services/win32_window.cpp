#include "services/win32_window.h"

namespace win32 {

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

bool RegisterWindowClass(const char* name, WNDPROC proc, HICON icon) {
  WNDCLASSA known{};
  if (GetClassInfoA(Instance(), name, &known)) return true;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = Instance();
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // the arrow
  windowClass.lpszClassName = name;
  return RegisterClassA(&windowClass) != 0;
}

}  // namespace win32
