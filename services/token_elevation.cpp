/*
 * Answers whether a token or process is elevated from its TokenElevation data; any failed call
 * counts as not elevated.
 */
#include "services/token_elevation.h"

#include "services/win32_handles.h"

namespace win32 {

bool TokenIsElevated(HANDLE token) {
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  return GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) &&
         elevation.TokenIsElevated != 0;
}

bool ProcessIsElevated(HANDLE process) {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &opened)) return false;
  const UniqueHandle token(opened);
  return TokenIsElevated(token.get());
}

bool RunsElevated() {
  // A function-local static runs the query once, on the first call, even when several threads call
  // at once.
  static const bool elevated = ProcessIsElevated(GetCurrentProcess());
  return elevated;
}

}  // namespace win32
