/*
 * Reads environment variables in two calls, the first asking the size and the second filling; a
 * value that grew between them reads as empty. Holds one COM apartment in a function-local static.
 */
#include "services/environment.h"

std::string EnvironmentVariable(const char* name) {
  const DWORD needed = GetEnvironmentVariableA(name, nullptr, 0);
  if (needed == 0) return {};
  std::string value(needed, '\0');
  const DWORD length = GetEnvironmentVariableA(name, value.data(), needed);
  value.resize(length < needed ? length : 0);
  return value;
}

void UseComApartment() { static const ComApartment apartment; }
