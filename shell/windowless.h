// Windowless controls (labels, images, lines) drawn by the window that holds
// them, and the container logic that paints them and routes the mouse: a
// mouse event goes to the topmost enabled item under the pointer, and to the
// container itself where no item covers the point.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/win32_handles.h"

namespace shell {

class Windowless {
 public:
  virtual ~Windowless() = default;
  virtual void Paint(HDC dc) const = 0;
  // Pixels the item may paint, in the container's client coordinates.
  virtual RECT Bounds() const { return win32::Pixels(rect); }
  // Lines take no mouse events; the container gets them.
  virtual bool TakesMouse() const { return visible && enabled; }
  // Only labels carry a font.
  virtual std::optional<double> FontSize() const { return std::nullopt; }
  virtual void SetFontSize(double) {}
  // Grows the item where the fonts of this machine need more room than the
  // design gave its text.
  virtual void FitText(HDC) {}
  // Only labels show a text, which another item's growth must not cover.
  virtual bool ShowsText() const { return false; }

  std::string name;
  units::TwipsRect rect;  // in the container's client coordinates
  bool visible = true;
  bool enabled = true;
  std::function<void()> onMouseMove;
  std::function<void()> onMouseDown;
  std::function<void()> onClick;
};

// Shows a bitmap or an icon at its natural size, and takes that size.
class ImageItem final : public Windowless {
 public:
  void SetPicture(HBITMAP bitmap);
  void SetIcon(HICON icon, int size);
  void Paint(HDC dc) const override;
  HBITMAP Picture() const { return bitmap_; }

 private:
  HBITMAP bitmap_ = nullptr;  // owned by the bitmap cache
  HICON icon_ = nullptr;
  int iconSize_ = 0;
};

class LabelItem final : public Windowless {
 public:
  struct Style {
    const char* face = "MS Sans Serif";  // the panel's font, for a label without its own
    double points = 8.25;
    bool bold = false;
    COLORREF fore = GetSysColor(COLOR_WINDOWTEXT);
    std::optional<COLORREF> back;  // none: transparent
    bool border = false;
    // A status panel's text stays on its one line, cut with an ellipsis
    // where the panel ends; other labels wrap at their width.
    bool oneLine = false;
  };
  void SetStyle(const Style& style);
  void SetFontSize(double points) override;
  std::optional<double> FontSize() const override { return style_.points; }
  HFONT Font() const { return font_.get(); }
  // Wider, so the text shows whole on the lines the label was designed with;
  // taller where a line is higher than the label. Not when it does not grow.
  void FitText(HDC dc) override;
  bool ShowsText() const override { return true; }
  void Paint(HDC dc) const override;
  // Room the text has inside the border, in pixels.
  SIZE TextRoom() const;

  std::string caption;
  // False for a text that comes at run time: cut where the label ends.
  bool growsToText = true;

 private:
  Style style_;
  win32::UniqueFont font_;
};

class LineItem final : public Windowless {
 public:
  LineItem(POINT from, POINT to, COLORREF colour) : from_(from), to_(to), colour_(colour) {}
  void Paint(HDC dc) const override;
  RECT Bounds() const override;
  bool TakesMouse() const override { return false; }

 private:
  POINT from_, to_;  // pixels
  COLORREF colour_;
};

// The windowless items of one window, front first, with the mouse routing.
class Container {
 public:
  template <typename Item>
  Item& Add(std::string name, units::TwipsRect rect) {
    auto item = std::make_unique<Item>();
    item->name = std::move(name);
    item->rect = rect;
    Item& added = *item;
    items_.push_back(std::move(item));
    return added;
  }
  void AddLine(POINT from, POINT to, COLORREF colour);

  // Handles painting and the mouse; answers whether the message was taken.
  bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Fits every item to its text, growing only into free room: never past the
  // window's edge nor over another item's text.
  void FitText(HWND window);
  // Gives an image a new picture and repaints what it covered before and
  // after, as the two pictures may differ in size.
  void ChangePicture(HWND window, ImageItem& item, HBITMAP picture) const;
  const std::vector<std::unique_ptr<Windowless>>& Items() const { return items_; }

  std::function<void(HDC, const RECT&)> paintBackground;
  std::function<void()> onMouseMove;  // over the bare surface
  std::function<void()> onMouseDown;

 private:
  Windowless* HitTest(POINT point) const;
  // Paints the background and the items over `area` into an off-screen copy,
  // then copies that to the window.
  void PaintArea(HDC target, const RECT& client, const RECT& area) const;

  std::vector<std::unique_ptr<Windowless>> items_;
  Windowless* pressed_ = nullptr;  // holds the mouse from press to release
};

}  // namespace shell
