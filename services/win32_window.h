// What every window class of the program shares: its registration and the
// link from a window to the object that serves it.
#pragma once

#include <windows.h>

namespace win32 {

// The executable's own module.
HINSTANCE Instance();

// Registers a class of the executable with the arrow cursor; answers true
// also when the class is already registered, so each window may ask.
bool RegisterWindowClass(const char* name, WNDPROC proc, HICON icon = nullptr);

// Where a child window lies in its parent's client area, in pixels.
RECT RectInParent(HWND child);

// The size of a control's text drawn on one line in the font it has.
SIZE TextExtent(HWND control);

// The object a window procedure serves: the creation parameter, kept in the
// window's user data from WM_NCCREATE on.
template <typename Self>
Self* AttachedInstance(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<Self*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

template <typename Member>
struct MemberOf;
template <typename Self, typename Type>
struct MemberOf<Type Self::*> {
  using Class = Self;
};

// The window procedure of a window that an object serves, the object being
// the creation parameter: `Handle` takes the window's messages once the
// object's `Window` member holds the window, that is from the moment
// CreateWindowEx answered; the default procedure takes those before.
template <auto Window, auto Handle>
LRESULT CALLBACK ServedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  using Self = typename MemberOf<decltype(Window)>::Class;
  Self* self = AttachedInstance<Self>(window, message, lParam);
  if (!self || !(self->*Window)) return DefWindowProcA(window, message, wParam, lParam);
  return (self->*Handle)(message, wParam, lParam);
}

}  // namespace win32
