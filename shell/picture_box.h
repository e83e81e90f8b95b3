// A borderless child window that draws one picture at its top-left corner,
// unscaled and clipped, and reports the mouse: the picture buttons.
#pragma once

#include <windows.h>

#include <functional>

#include "services/win32_handles.h"

namespace shell {

class PictureBox {
 public:
  PictureBox() = default;
  PictureBox(const PictureBox&) = delete;
  PictureBox& operator=(const PictureBox&) = delete;

  void Create(HWND parent, const units::TwipsRect& rect, COLORREF background);
  HWND Handle() const { return window_.get(); }
  void SetPicture(HBITMAP bitmap);  // a null bitmap leaves the picture as it was
  HBITMAP Picture() const { return picture_; }

  std::function<void()> onMouseMove;
  std::function<void()> onMouseDown;
  std::function<void()> onMouseUp;
  std::function<void()> onClick;
  std::function<void()> onKeyPress;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  win32::UniqueWindow window_;
  HBITMAP picture_ = nullptr;  // owned by the bitmap cache
  COLORREF background_ = 0;
};

}  // namespace shell
