// Whether a program runs with an administrator's full rights: on Windows with
// user account control, only an elevated token carries them.
#pragma once

#include <windows.h>

namespace win32 {

// Whether `token` (opened with TOKEN_QUERY) is elevated; false when the
// system cannot tell, as before user account control.
bool TokenIsElevated(HANDLE token);

// Whether the process (opened with PROCESS_QUERY_LIMITED_INFORMATION) runs elevated.
bool ProcessIsElevated(HANDLE process);

// Whether this process runs elevated: read once, as a process keeps the
// elevation it started with.
bool RunsElevated();

}  // namespace win32
