#include "shell/shell_open.h"

#include <shellapi.h>

#include "services/environment.h"

namespace shell {

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  const std::size_t slash = folder.find_last_of('\\');
  return slash == std::string::npos ? std::string{} : folder.substr(0, slash);
}

bool OpenWithShell(HWND owner, const char* verb, const std::string& target, const char* folder,
                   int showCommand) {
  UseComApartment();  // the shell may hand the target to a COM extension
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(owner, verb, target.c_str(), nullptr, folder, showCommand));
  return result > 32;  // the shell's documented mark of success
}

}  // namespace shell
