// Owning wrappers for every platform handle the program makes: kernel
// handles, windows, menus, icons, GDI objects, memory DCs, image lists, COM
// interfaces, BSTRs and VARIANTs; and the two GDI helpers built on them.
#pragma once

#include <windows.h>
// after windows.h, which they need
#include <commctrl.h>
#include <oleauto.h>

#include <memory>
#include <type_traits>
#include <utility>

#include "services/twips.h"

namespace win32 {

// A kernel handle. Some calls answer NULL on failure, others
// INVALID_HANDLE_VALUE: both count as no handle and are never closed.
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(HANDLE handle) : handle_(Usable(handle) ? handle : nullptr) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  ~UniqueHandle() { reset(); }

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void reset(HANDLE handle = nullptr) {
    if (handle_) CloseHandle(handle_);
    handle_ = Usable(handle) ? handle : nullptr;
  }

 private:
  static bool Usable(HANDLE handle) { return handle && handle != INVALID_HANDLE_VALUE; }
  HANDLE handle_ = nullptr;
};

struct GdiObjectDeleter {
  void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct WindowDeleter {
  void operator()(HWND window) const { DestroyWindow(window); }
};
struct ImageListDeleter {
  void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};

template <typename Handle, typename Deleter>
using UniqueOf = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

using UniqueBitmap = UniqueOf<HBITMAP, GdiObjectDeleter>;
using UniqueFont = UniqueOf<HFONT, GdiObjectDeleter>;
using UniqueBrush = UniqueOf<HBRUSH, GdiObjectDeleter>;
using UniquePen = UniqueOf<HPEN, GdiObjectDeleter>;
using UniqueRegion = UniqueOf<HRGN, GdiObjectDeleter>;
using UniqueMenu = UniqueOf<HMENU, MenuDeleter>;
using UniqueIcon = UniqueOf<HICON, IconDeleter>;
using UniqueWindow = UniqueOf<HWND, WindowDeleter>;
using UniqueImageList = UniqueOf<HIMAGELIST, ImageListDeleter>;

// A memory device context compatible with `dc`, deleted with the object.
class MemoryDc {
 public:
  explicit MemoryDc(HDC dc) : dc_(CreateCompatibleDC(dc)) {}
  ~MemoryDc() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects an object into a device context for one scope.
class SelectIn {
 public:
  SelectIn(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~SelectIn() {
    if (old_) SelectObject(dc_, old_);
  }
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
  const RECT& Area() const { return paint_.rcPaint; }  // bounds what needs painting

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// A window's device context outside WM_PAINT, for measuring.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A COM interface pointer that holds one reference.
template <typename Interface>
struct ComRelease {
  void operator()(Interface* object) const { object->Release(); }
};
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComRelease<Interface>>;

struct BstrFree {
  void operator()(BSTR text) const { SysFreeString(text); }
};
using UniqueBstr = std::unique_ptr<OLECHAR, BstrFree>;

// A VARIANT cleared when the scope ends.
class ScopedVariant {
 public:
  ScopedVariant() { VariantInit(&value_); }
  ~ScopedVariant() { VariantClear(&value_); }
  ScopedVariant(const ScopedVariant&) = delete;
  ScopedVariant& operator=(const ScopedVariant&) = delete;
  VARIANT* get() { return &value_; }
  const VARIANT& operator*() const { return value_; }

 private:
  VARIANT value_;
};

// A font by face and point size, as the designer names them.
UniqueFont MakeFont(const char* face, double points, bool bold = false, bool underline = false);

// Draws a bitmap unscaled with its top-left corner at (x, y), clipped to `size` when given.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, const SIZE* size = nullptr);

inline RECT Pixels(const units::TwipsRect& rect) {
  const units::PixelRect p = rect.Pixels();
  return {p.left, p.top, p.right, p.bottom};
}

}  // namespace win32
