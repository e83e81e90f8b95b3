// Whether a program runs with an administrator's full rights: on Windows with
// user account control, only an elevated token carries them.
#pragma once

#include <windows.h>

namespace win32 {

// Whether `token` (opened with TOKEN_QUERY) is elevated; false when the
// system cannot tell, as before user account control.
bool TokenIsElevated(HANDLE token);

// Whether this process runs elevated.
bool RunsElevated();

}  // namespace win32
