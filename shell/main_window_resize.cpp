// The main window's proportional layout: every control's geometry handed to
// the resizer and set back from it.
#include "shell/main_window.h"

#include <utility>

#include "services/win32_window.h"

namespace shell {

// The push order is a contract with ApplyGeometry, which takes entries back in the same order:
// form items, picBase, the four buttons, frames, tree, info lists, pages, then panel items. Adding
// a control to one function without the other shifts every later entry.
std::vector<ControlGeometry> MainWindow::CurrentGeometry() {
  std::vector<ControlGeometry> geometry;
  auto window = [&](HWND control, std::optional<double> font) {
    // The window's rectangle within its parent is converted to twips. Height is bottom minus top,
    // and width is right minus left.
    const RECT area = win32::RectInParent(control);
    geometry.push_back({false, units::Twips(area.top), units::Twips(area.left),
                        units::Twips(area.bottom - area.top), units::Twips(area.right - area.left),
                        font});
  };
  auto items = [&](const Container& container) {
    for (const auto& item : container.Items()) {
      const units::TwipsRect& r = item->rect;
      geometry.push_back({false, r.top, r.left, r.height, r.width, item->FontSize()});
    }
  };
  items(formItems_);
  window(picBase_, 8.25);
  for (PictureBox* box : {&cmdTheme_, &cmdHelp_, &cmdClose_, &cmdApply_})
    window(box->Handle(), 8.25);
  for (HWND frame : frames_) window(frame, 9);
  window(treeView1_, 9);
  // Info lists and pages report their stored rectangles, not their windows, so a list never yet
  // created still has geometry to scale.
  for (std::size_t i = 0; i < kInfoListCount; ++i) {
    const units::TwipsRect& r = infoRects_[i];
    geometry.push_back({false, r.top, r.left, r.height, r.width, 9.0});
  }
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    const units::TwipsRect& r = pages_.Rect(page);
    geometry.push_back({false, r.top, r.left, r.height, r.width, 9.0});
  }
  items(panelItems_);
  return geometry;
}

// take hands out entries in order and returns null once the vector runs out. A short vector leaves
// the remaining controls where they are instead of reading past its end.
void MainWindow::ApplyGeometry(const std::vector<ControlGeometry>& geometry) {
  std::size_t next = 0;
  auto take = [&]() -> const ControlGeometry* {
    return next < geometry.size() ? &geometry[next++] : nullptr;
  };
  auto rectOf = [](const ControlGeometry& g) {
    return units::TwipsRect{g.left, g.top, g.width, g.height};
  };
  auto window = [&](HWND control) {
    if (const ControlGeometry* g = take()) {
      const RECT area = win32::Pixels(rectOf(*g));
      MoveWindow(control, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 TRUE);
    }
  };
  auto items = [&](Container& container) {
    for (const auto& item : container.Items()) {
      const ControlGeometry* g = take();
      // A container stops at the first missing entry; later items keep their rectangles.
      if (!g) return;
      item->rect = rectOf(*g);
      if (g->fontSize) item->SetFontSize(*g->fontSize);
    }
  };
  items(formItems_);
  window(picBase_);
  for (PictureBox* box : {&cmdTheme_, &cmdHelp_, &cmdClose_, &cmdApply_}) window(box->Handle());
  for (HWND frame : frames_) window(frame);
  window(treeView1_);
  // Each info list that receives an entry overwrites this value. The font size of the last one
  // wins, including an empty size.
  std::optional<double> listFontSize;
  for (std::size_t i = 0; i < kInfoListCount; ++i)
    if (const ControlGeometry* g = take()) {
      PlaceInfoList(static_cast<InfoList>(i), rectOf(*g));
      listFontSize = g->fontSize;
    }
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    if (const ControlGeometry* g = take()) pages_.SetRect(page, rectOf(*g));
  items(panelItems_);
  // Spot tips are placed only after every rectangle above has been set.
  PlaceSpotTips();
  if (listFontSize) {
    // The controls take the new font before the old one is deleted.
    win32::UniqueFont font = win32::MakeFont("Arial", *listFontSize);
    const auto handle = reinterpret_cast<WPARAM>(font.get());
    for (HWND list : infoLists_)
      if (list) SendMessageA(list, WM_SETFONT, handle, TRUE);
    SendMessageA(treeView1_, WM_SETFONT, handle, TRUE);
    pages_.SetFont(font.get());
    listFont_ = std::move(font);
  }
  // Both windows are invalidated without erasing, so the windowless items at their new rectangles
  // get repainted.
  InvalidateRect(form_, nullptr, FALSE);
  InvalidateRect(picBase_, nullptr, FALSE);
}

void MainWindow::Form_Resize() {
  // The resizer is created on the first resize.
  if (!resizer_) resizer_.emplace();
  RECT client;
  GetClientRect(form_, &client);
  // The client size goes in as height, then width, in twips. An empty result means nothing
  // changes.
  const auto layout =
      resizer_->FormResize({units::Twips(client.bottom), units::Twips(client.right)});
  if (!layout) return;
  // An enforced size is set on the window itself before the controls are laid out.
  if (layout->enforcedSize)
    SetWindowPos(form_, nullptr, 0, 0, units::Px(layout->enforcedSize->width),
                 units::Px(layout->enforcedSize->height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyGeometry(layout->controls);
}

}  // namespace shell
