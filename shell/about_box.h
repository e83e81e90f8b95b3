// The about box: product name, version, registered owner, and three links
// drawn as text that light up under the pointer.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "services/cls_registry.h"
#include "services/win32_handles.h"
#include "shell/bitmap_cache.h"
#include "shell/picture_box.h"
#include "shell/windowless.h"

namespace shell {

// A borderless box that prints one link text and opens its target on a click.
class LinkBox {
 public:
  LinkBox() = default;
  LinkBox(const LinkBox&) = delete;
  LinkBox& operator=(const LinkBox&) = delete;

  void Create(HWND parent, const char* name, const units::TwipsRect& rect, std::string text);
  HWND Handle() const { return window_.get(); }

  // Clears the box and prints the text in `colour` with the font as it now is.
  void Print(COLORREF colour);
  void SetUnderline(bool underline);

  std::function<void()> onClick;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnMouseMove(POINT point);

  win32::UniqueWindow window_;
  std::string text_;
  bool underline_ = false;  // the font's present setting
  COLORREF shownColour_ = RGB(0, 0, 255);
  bool shownUnderline_ = false;  // what the printed text carries
  win32::UniqueFont plainFont_, underlinedFont_;
};

class AboutWindow {
 public:
  // The owner line is read through `registry`.
  AboutWindow(BitmapCache& bitmaps, reg::clsRegistry& registry);
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;
  ~AboutWindow();
  HWND Handle() const { return window_; }

 private:
  void Form_Load();
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OpenWebLink(LinkBox& box, const char* target);

  BitmapCache& bitmaps_;
  reg::clsRegistry& registry_;
  HWND window_ = nullptr;
  Container items_;
  HWND label8_ = nullptr;
  std::vector<win32::UniqueFont> fonts_;
  win32::UniqueBrush background_{CreateSolidBrush(RGB(224, 224, 224))};
  std::array<LinkBox, 3> links_;  // Picture1, Picture2, Picture3
  PictureBox cmdOK_;
};

// Shows the one about box, loading it afresh after it was closed.
class AboutBox {
 public:
  AboutBox(BitmapCache& bitmaps, reg::clsRegistry& registry)
      : bitmaps_(bitmaps), registry_(registry) {}
  void Show();

 private:
  BitmapCache& bitmaps_;
  reg::clsRegistry& registry_;
  std::unique_ptr<AboutWindow> window_;
};

}  // namespace shell
