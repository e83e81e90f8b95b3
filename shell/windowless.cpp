/*
 * Implements the windowless items and the container that owns them, kept front first in one list,
 * with rectangles in twips that are converted to pixels to paint or hit-test. FitText grows labels
 * to their text and then trims that growth to free room. Painting draws each updated rectangle off
 * screen, back to front. A press captures the mouse, so the pressed item gets the moves and the
 * release.
 */
#include "shell/windowless.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

namespace shell {

// The rectangle takes the bitmap's natural size in twips, and clearing the icon makes Paint draw
// the bitmap.
void ImageItem::SetPicture(HBITMAP bitmap) {
  if (!bitmap) return;  // a picture that did not load leaves the old one
  bitmap_ = bitmap;
  icon_ = nullptr;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  rect.width = units::Twips(info.bmWidth);
  rect.height = units::Twips(info.bmHeight);
}

// Icons are square: both sides become size pixels, stored in twips, and the bitmap is dropped.
void ImageItem::SetIcon(HICON icon, int size) {
  if (!icon) return;
  icon_ = icon;
  iconSize_ = size;
  bitmap_ = nullptr;
  rect.width = rect.height = units::Twips(size);
}

void ImageItem::Paint(HDC dc) const {
  const RECT area = win32::Pixels(rect);
  if (icon_) {
    DrawIconEx(dc, area.left, area.top, icon_, iconSize_, iconSize_, 0, nullptr, DI_NORMAL);
    return;
  }
  win32::DrawBitmap(dc, bitmap_, area.left, area.top);
}

void LabelItem::SetStyle(const Style& style) {
  style_ = style;
  font_ = win32::MakeFont(style_.face, style_.points, style_.bold);
}

void LabelItem::SetFontSize(double points) {
  style_.points = points;
  font_ = win32::MakeFont(style_.face, points, style_.bold);
}

SIZE LabelItem::TextRoom() const {
  const RECT area = win32::Pixels(rect);
  const int edge = style_.border ? 2 : 0;  // the sunken edge takes a pixel each side
  return {area.right - area.left - edge, area.bottom - area.top - edge};
}

void LabelItem::FitText(HDC dc) {
  if (!growsToText) return;
  const win32::SelectIn font(dc, font_.get());
  const SIZE room = TextRoom();
  const int length = static_cast<int>(caption.size());
  SIZE line{};
  GetTextExtentPoint32A(dc, caption.c_str(), length, &line);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // DT_CALCRECT only measures: it sets the bottom to the height of the wrapped text and widens the
  // right edge when a single word is longer than width.
  auto wrapped = [&](int width) {
    RECT need{0, 0, width, 0};
    DrawTextA(dc, caption.c_str(), length, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return need;
  };
  int width = room.cx;
  // Only text wider than the room changes the width; by default the label grows to the whole line,
  // so the text shows on one line.
  if (line.cx > room.cx) {
    width = line.cx;
    // A label designed to wrap keeps its lines: the narrowest width that holds them.
    if (room.cy >= 2 * metrics.tmHeight)
      for (int tried = room.cx; tried < line.cx; tried += 4)
        if (const RECT need = wrapped(tried); need.right <= tried && need.bottom <= room.cy) {
          // For example, with a room of 100 by 30 pixels, a line of 160 and a text height of 13,
          // the widths 100, 104 and so on are tried, and the first whose wrap neither widens nor
          // passes 30 pixels wins.
          width = tried;
          break;
        }
  }
  const RECT need = wrapped(width);
  // Growth is added in twips, so 20 pixels wider adds 300 twips; the height grows by whatever the
  // final wrap needs beyond the room.
  if (width > room.cx) rect.width += units::Twips(width - room.cx);
  if (need.bottom > room.cy) rect.height += units::Twips(need.bottom - room.cy);
}

void LabelItem::Paint(HDC dc) const {
  RECT area = win32::Pixels(rect);
  if (style_.back) {
    win32::UniqueBrush brush(CreateSolidBrush(*style_.back));
    FillRect(dc, &area, brush.get());
  }
  if (style_.border) {
    DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT);
    // Shrinks the text area by the one-pixel edge on each side, matching the two pixels TextRoom
    // subtracts.
    InflateRect(&area, -1, -1);
  }
  win32::SelectIn font(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, style_.fore);
  const UINT layout = style_.oneLine ? DT_SINGLELINE | DT_END_ELLIPSIS : DT_WORDBREAK;
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &area, layout | DT_NOPREFIX);
}

void LineItem::Paint(HDC dc) const {
  const win32::UniquePen pen(CreatePen(PS_SOLID, 1, colour_));
  const win32::SelectIn chosen(dc, pen.get());
  MoveToEx(dc, from_.x, from_.y, nullptr);
  LineTo(dc, to_.x, to_.y);
}

// The added pixel keeps the far endpoint inside the exclusive right and bottom edges, so a
// horizontal line is one pixel high.
RECT LineItem::Bounds() const {
  return {std::min(from_.x, to_.x), std::min(from_.y, to_.y), std::max(from_.x, to_.x) + 1,
          std::max(from_.y, to_.y) + 1};
}

namespace {

// The rectangles of the window's client area this paint must cover: the
// update region less the child windows, where the system tells it; else the
// paint's bounds.
std::vector<RECT> PaintRects(HWND window, HDC dc, const RECT& bounds) {
  // The system region is fetched into this empty region. GetRandomRgn answers 1 only when there is
  // one, and a first GetRegionData call with no buffer answers the size it needs.
  const win32::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  const DWORD size = region && GetRandomRgn(dc, region.get(), SYSRGN) == 1
                         ? GetRegionData(region.get(), 0, nullptr)
                         : 0;
  std::vector<char> data(size);
  auto* header = reinterpret_cast<RGNDATA*>(data.data());
  // Any failure or short answer falls back to the single bounding rectangle.
  if (size < sizeof(RGNDATAHEADER) || GetRegionData(region.get(), size, header) != size)
    return {bounds};
  POINT origin{0, 0};  // the system region is in screen coordinates
  ClientToScreen(window, &origin);
  const auto* first = reinterpret_cast<const RECT*>(header->Buffer);
  std::vector<RECT> rects(first, first + header->rdh.nCount);
  for (RECT& rect : rects) OffsetRect(&rect, -origin.x, -origin.y);
  return rects;
}

}  // namespace

void Container::AddLine(POINT from, POINT to, COLORREF colour) {
  // The line is appended at the back, so it is painted beneath every item added before it.
  items_.push_back(std::make_unique<LineItem>(from, to, colour));
}

Windowless* Container::HitTest(POINT point) const {
  // The list is front first, so the first hit is the topmost item; hidden and disabled items and
  // lines are skipped.
  for (const auto& item : items_) {
    if (!item->TakesMouse()) continue;
    const RECT area = win32::Pixels(item->rect);
    if (PtInRect(&area, point)) return item.get();
  }
  return nullptr;
}

void Container::FitText(HWND window) {
  const win32::WindowDc dc(window);
  RECT client{};
  GetClientRect(window, &client);
  auto overlap = [](const units::TwipsRect& a, const units::TwipsRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  for (const auto& item : items_) {
    const units::TwipsRect designed = item->rect;
    item->FitText(dc.get());
    units::TwipsRect& grown = item->rect;
    if (grown.width == designed.width && grown.height == designed.height) continue;
    // It grows rightwards and downwards: up to the window's edge, and up to
    // any other text that its designed place did not already overlap.
    grown.width =
        std::min(grown.width, std::max(designed.width, units::Twips(client.right) - grown.left));
    grown.height =
        std::min(grown.height, std::max(designed.height, units::Twips(client.bottom) - grown.top));
    for (const auto& other : items_) {
      // Only another item's text that the growth newly covers matters; text the design already
      // overlapped is left alone.
      if (other == item || !other->ShowsText() || !overlap(grown, other->rect) ||
          overlap(designed, other->rect))
        continue;
      // Text lying right of the designed box stops the width at that text's left edge; any other
      // text stops the height at its top, but never below the designed height.
      if (other->rect.left >= designed.left + designed.width)
        grown.width = other->rect.left - grown.left;
      else
        grown.height = std::max(designed.height, other->rect.top - grown.top);
    }
  }
}

void Container::ChangePicture(HWND window, ImageItem& item, HBITMAP picture) const {
  // A null picture, or the one already shown, needs no repaint.
  if (!picture || picture == item.Picture()) return;
  const RECT before = win32::Pixels(item.rect);
  item.SetPicture(picture);
  const RECT after = win32::Pixels(item.rect);
  RECT both;
  UnionRect(&both, &before, &after);
  // FALSE asks for no erase, since WM_ERASEBKGND is swallowed and the paint covers the whole area.
  InvalidateRect(window, &both, FALSE);
}

void Container::PaintArea(HDC target, const RECT& client, const RECT& area) const {
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  // Drawn off screen, then copied once: no flicker when pictures change.
  const win32::MemoryDc memory(target);
  const win32::UniqueBitmap canvas(CreateCompatibleBitmap(target, width, height));
  const win32::SelectIn chosen(memory.get(), canvas.get());
  SetViewportOrgEx(memory.get(), -area.left, -area.top, nullptr);  // draw in client coordinates
  if (paintBackground) paintBackground(memory.get(), client);
  // Reverse order paints back to front, so front items end up on top; only visible items that
  // cross the area are painted.
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    RECT overlap;
    const RECT bounds = (*item)->Bounds();
    if ((*item)->visible && IntersectRect(&overlap, &bounds, &area)) (*item)->Paint(memory.get());
  }
  // Source coordinates are logical: with the shifted origin, area.left and area.top map to the
  // canvas's top-left pixel.
  BitBlt(target, area.left, area.top, width, height, memory.get(), area.left, area.top, SRCCOPY);
}

bool Container::HandleMessage(HWND window, UINT message, WPARAM, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  auto run = [](const std::function<void()>& handler) {
    if (handler) handler();
  };
  switch (message) {
    case WM_ERASEBKGND:
      return true;  // WM_PAINT covers everything
    case WM_PAINT: {
      win32::PaintScope paint(window);
      RECT client;
      GetClientRect(window, &client);
      // Child windows cover most of a container: an off-screen copy of the
      // whole client area would cost megabytes for pixels nobody sees.
      for (const RECT& area : PaintRects(window, paint.Dc(), paint.Area()))
        PaintArea(paint.Dc(), client, area);
      return true;
    }
    case WM_MOUSEMOVE: {
      // While a button is held, the pressed item gets the moves, even outside its rectangle.
      Windowless* target = pressed_ ? pressed_ : HitTest(point);
      run(target ? target->onMouseMove : onMouseMove);
      return true;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (Windowless* target = HitTest(point)) {
        pressed_ = target;
        // Capture sends the release here even when the pointer has left the window.
        SetCapture(window);
        run(target->onMouseDown);
      } else {
        run(onMouseDown);
      }
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // The pressed item is cleared whatever the button; only a left release inside its rectangle
      // counts as a click.
      if (Windowless* target = std::exchange(pressed_, nullptr)) {
        ReleaseCapture();
        const RECT area = win32::Pixels(target->rect);
        if (message == WM_LBUTTONUP && PtInRect(&area, point)) run(target->onClick);
      }
      return true;
    case WM_CAPTURECHANGED:
      // Losing capture elsewhere ends the press without a click, and returning false lets default
      // handling run.
      pressed_ = nullptr;
      return false;
    default:
      return false;
  }
}

}  // namespace shell
