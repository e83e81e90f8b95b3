// Owning wrappers for the Win32 handles the shell creates, and the twips
// arithmetic of its layout (15 twips to the pixel at 96 dots per inch).
#pragma once

#include <windows.h>

#include <cmath>
#include <memory>
#include <type_traits>

namespace shell {

struct GdiObjectDeleter {
  void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct HandleDeleter {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
struct WindowDeleter {
  void operator()(HWND window) const { DestroyWindow(window); }
};

using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using UniqueBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;
using UniqueHandle = std::unique_ptr<void, HandleDeleter>;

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

// Draws a bitmap unscaled with its top-left corner at (x, y), clipped to `size` when given.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, const SIZE* size = nullptr);

inline constexpr double kTwipsPerPixel = 15.0;

inline int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double Twips(int pixels) { return pixels * kTwipsPerPixel; }

struct TwipsRect {
  double left = 0, top = 0, width = 0, height = 0;
  RECT Pixels() const { return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)}; }
};

// A font by face and point size, as the designer names them.
UniqueFont MakeFont(const char* face, double points, bool bold = false, bool underline = false);

HINSTANCE Instance();

// Selects an object into a device context for one scope.
class SelectIn {
 public:
  SelectIn(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~SelectIn() { SelectObject(dc_, old_); }
  SelectIn(const SelectIn&) = delete;
  SelectIn& operator=(const SelectIn&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// Paints into a window for one WM_PAINT.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

}  // namespace shell
