// A program that does the platform work Dranwick's start-up cannot avoid, and
// nothing else: it loads the common controls, reads the catalogue's values
// with one raw open/query/close each, registers a tray icon and shows one
// window. The floor that shows what the program adds beyond that work.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <vector>

#include "tests/bench/floor_windows.h"
#include "tests/bench/raw_plan.h"
#include "tests/bench/win32_raw.h"

namespace {

constexpr UINT kTrayMessage = WM_APP + 1;

NOTIFYICONDATAA TrayRecord(HWND window) {
  NOTIFYICONDATAA data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = 1;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
  lstrcpynA(data.szTip, "Same work", sizeof data.szTip);
  return data;
}

LRESULT CALLBACK SameWorkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    NOTIFYICONDATAA tray = TrayRecord(window);
    Shell_NotifyIconA(NIM_DELETE, &tray);
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                                                     ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = SameWorkProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  windowClass.lpszClassName = bench::kSameWorkWindowClass;
  if (!RegisterClassA(&windowClass)) return 1;
  HWND window = CreateWindowExA(0, bench::kSameWorkWindowClass, "Same work", WS_POPUP, 80, 60, 860,
                                642, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;

  // One raw read per tweak, as the start-up refresh's floor.
  const std::vector<bench::RawRead> reads = bench::ReadsOf(bench::CatalogueTweaks());
  (void)bench::RunReadsWin32(reads);

  NOTIFYICONDATAA tray = TrayRecord(window);
  Shell_NotifyIconA(NIM_ADD, &tray);
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
