// Opening documents and web pages with the shell.
#pragma once

#include <windows.h>

#include <string>

namespace shell {

// The folder the executable lies in, without a trailing backslash.
std::string ProgramFolder();

// ShellExecuteA with no parameters; answers whether the shell reported success.
bool OpenWithShell(HWND owner, const char* verb, const std::string& target, const char* folder,
                   int showCommand);

}  // namespace shell
