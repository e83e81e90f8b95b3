// Entry point of Dranwick: one copy at a time, one main window.
#include <windows.h>
#include <commctrl.h>

#include "services/win32_handles.h"
#include "shell/main_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  // A second copy ends at once; the running one is left as it is.
  const win32::UniqueHandle instanceMutex(CreateMutexA(nullptr, FALSE, "Dranwick.SingleInstance"));
  if (!instanceMutex || GetLastError() == ERROR_ALREADY_EXISTS) return 0;

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                                                     ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  int exitCode = 1;
  {
    shell::MainWindow window;
    if (window.Create(showCommand)) {
      MSG message;
      while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      exitCode = static_cast<int>(message.wParam);
    }
  }
  return exitCode;
}
