// Entry point of Dranwick: one copy at a time, one main window.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "shell/main_window.h"

namespace {

// COM for the shell and the information views, for the life of the program.
class ComScope {
 public:
  ComScope() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComScope() {
    if (initialised_) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool initialised_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  // A second copy ends at once; the running one is left as it is.
  HANDLE instanceMutex = CreateMutexA(nullptr, FALSE, "Dranwick.SingleInstance");
  if (!instanceMutex || GetLastError() == ERROR_ALREADY_EXISTS) {
    if (instanceMutex) CloseHandle(instanceMutex);
    return 0;
  }

  ComScope com;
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
  CloseHandle(instanceMutex);
  return exitCode;
}
