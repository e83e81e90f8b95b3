/*
 * Draws a bitmap on a solid background in a child window and turns its mouse and key messages into
 * optional callbacks. Create registers the window class and passes this as the creation parameter,
 * through which ServedWindowProc routes messages to OnMessage. Capture on press means the release
 * always arrives. A click fires only for a left release inside the client area.
 */
#include "shell/picture_box.h"

#include <windowsx.h>

#include "services/win32_window.h"

namespace shell {
namespace {

constexpr const char* kClassName = "DranwickPictureBox";

// A callback left unset is skipped.
void Run(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

void PictureBox::Create(HWND parent, const units::TwipsRect& rect, COLORREF background) {
  win32::RegisterWindowClass(kClassName,
                             win32::ServedWindowProc<&PictureBox::window_, &PictureBox::OnMessage>);
  background_ = background;
  const RECT area = win32::Pixels(rect);
  window_.reset(CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, area.left,
                                area.top, area.right - area.left, area.bottom - area.top, parent,
                                nullptr, win32::Instance(), this));
}

void PictureBox::SetPicture(HBITMAP bitmap) {
  // Setting the same bitmap again does not repaint.
  if (!bitmap || bitmap == picture_) return;
  picture_ = bitmap;
  InvalidateRect(window_.get(), nullptr, FALSE);
}

LRESULT PictureBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND window = window_.get();
  switch (message) {
    case WM_ERASEBKGND:
      // Returning 1 skips the default erase; WM_PAINT fills the whole client area itself.
      return 1;
    case WM_PAINT: {
      win32::PaintScope paint(window);
      RECT client;
      GetClientRect(window, &client);
      win32::UniqueBrush brush(CreateSolidBrush(background_));
      FillRect(paint.Dc(), &client, brush.get());
      // The client size clips the bitmap, so a larger picture is cut at the edges instead of
      // scaled.
      const SIZE clip{client.right, client.bottom};
      win32::DrawBitmap(paint.Dc(), picture_, 0, 0, &clip);
      return 0;
    }
    case WM_MOUSEMOVE:
      Run(onMouseMove);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      SetFocus(window);
      SetCapture(window);  // the button follows the pointer until the release
      Run(onMouseDown);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      // Capture is released only if this window still holds it.
      if (GetCapture() == window) ReleaseCapture();
      Run(onMouseUp);
      RECT client;
      GetClientRect(window, &client);
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // A left press dragged outside and released there fires onMouseUp but not onClick.
      if (message == WM_LBUTTONUP && PtInRect(&client, point)) Run(onClick);
      return 0;
    }
    case WM_CHAR:
      Run(onKeyPress);
      return 0;
    case WM_GETDLGCODE:
      // DLGC_WANTCHARS lets character keys reach WM_CHAR and onKeyPress.
      return DLGC_WANTCHARS;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace shell
