// The 75 page lists. Each page's rows live in its model from start-up on; the
// list view that shows them is built the first time the page is shown, so
// start-up does not pay for pages nobody looks at.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <array>
#include <cstddef>

#include "services/win32_handles.h"
#include "tweaks/page_catalogue.h"
#include "tweaks/page_model.h"

namespace shell {

class PageLists {
 public:
  void Init(HWND parent, HFONT font);

  tweaks::PageModel& Model(std::size_t page) { return pages_[page].model; }
  const tweaks::PageModel& Model(std::size_t page) const { return pages_[page].model; }
  bool Visible(std::size_t page) const { return pages_[page].visible; }
  void SetVisible(std::size_t page, bool visible);
  const units::TwipsRect& Rect(std::size_t page) const { return pages_[page].rect; }
  void SetRect(std::size_t page, const units::TwipsRect& rect);
  void SetFont(HFONT font);
  // The list view, once the page has been shown; null before.
  HWND Handle(std::size_t page) const { return pages_[page].list; }

  // Keeps the model's ticks in step with the list; answers whether it was a page's.
  bool OnNotify(const NMHDR& header);

 private:
  struct Page {
    tweaks::PageModel model;
    units::TwipsRect rect{60, 60, 300, 300};  // parked until first placed
    bool visible = true;
    HWND list = nullptr;  // a child of the panel, destroyed with it
  };
  void Build(std::size_t page);
  void InsertRows(Page& p);

  HWND parent_ = nullptr;
  HFONT font_ = nullptr;
  bool filling_ = false;
  std::array<Page, tweaks::kPageCount> pages_;
};

}  // namespace shell
