// Environment variables and COM, as the program's Win32 parts use them.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <string>

// The variable's text; the empty text when it is not set.
std::string EnvironmentVariable(const char* name);

// COM on this thread for the life of the object; balanced whether or not the
// thread had it already.
class ComApartment {
 public:
  ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComApartment() {
    if (initialised_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialised_;
};

// COM on the calling thread, the UI thread, from the first call until the
// program ends: start-up does not pay for it, and the shell and the BIOS view
// find it there.
void UseComApartment();
