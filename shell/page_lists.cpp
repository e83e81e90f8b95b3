/*
 * Keeps each page's model, rectangle and visibility, and creates its check-box list view only when
 * the page is first shown. SetRect and SetFont store their values even before the view exists, so
 * Build uses the latest ones. Init must run before the first SetVisible(true) so Build has a
 * parent and a font. OnNotify writes the user's tick changes back into the model.
 */
#include "shell/page_lists.h"

#include <string>

#include "info/info_list.h"
#include "services/win32_window.h"

namespace shell {

void PageLists::Init(HWND parent, HFONT font) {
  parent_ = parent;
  font_ = font;
}

// Hiding never builds a view. ShowWindow runs only once a view exists.
void PageLists::SetVisible(std::size_t page, bool visible) {
  Page& p = pages_[page];
  p.visible = visible;
  if (visible && !p.list) Build(page);
  if (p.list) ShowWindow(p.list, visible ? SW_SHOW : SW_HIDE);
}

void PageLists::SetRect(std::size_t page, const units::TwipsRect& rect) {
  Page& p = pages_[page];
  p.rect = rect;
  // Without a view, the rectangle is only stored.
  if (!p.list) return;
  const RECT area = win32::Pixels(rect);
  MoveWindow(p.list, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

void PageLists::SetFont(HFONT font) {
  font_ = font;
  for (const Page& p : pages_)
    if (p.list) SendMessageA(p.list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void PageLists::Build(std::size_t page) {
  Page& p = pages_[page];
  const tweaks::PageInfo& info = tweaks::Pages()[page];
  // The view's window text is the category's list name followed by the page index in brackets.
  const std::string name =
      std::string(tweaks::ListArrayName(info.category)) + "(" + std::to_string(info.index) + ")";
  const RECT area = win32::Pixels(p.rect);
  p.list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, name.c_str(),
                           WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                           area.left, area.top, area.right - area.left, area.bottom - area.top,
                           parent_, nullptr, win32::Instance(), nullptr);
  // When creation fails, list stays null, so the next SetVisible(true) tries to build again.
  if (!p.list) return;
  SendMessageA(p.list, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  ListView_SetExtendedListViewStyle(p.list, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);

  constexpr info::InfoColumn kColumns[] = {{"Actions", 6650}, {"OS Concerned", 3300}};
  info::SetColumns(p.list, kColumns);

  InsertRows(p);
}

void PageLists::InsertRows(Page& p) {
  // filling_ makes OnNotify ignore the item-changed notifications raised by insertion and by
  // setting checks, so they cannot overwrite the model's ticks. Redraw stays off for the bulk
  // insert, and the item count is reserved first.
  filling_ = true;
  SendMessageA(p.list, WM_SETREDRAW, FALSE, 0);
  ListView_SetItemCount(p.list, static_cast<int>(p.model.rows.size()));
  for (std::size_t r = 0; r < p.model.rows.size(); ++r) {
    const tweaks::PageRow& row = p.model.rows[r];
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(r);
    item.pszText = const_cast<char*>(row.caption.c_str());
    item.lParam = static_cast<LPARAM>(r);  // the row's model index, whatever its position
    const auto at =
        static_cast<int>(SendMessageA(p.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    // A row the view refused gets no second column and no check state.
    if (at < 0) continue;
    LVITEMA sub{};
    sub.iSubItem = 1;
    sub.pszText = const_cast<char*>(row.osLabel.c_str());
    SendMessageA(p.list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&sub));
    ListView_SetCheckState(p.list, at, row.ticked);
  }
  SendMessageA(p.list, WM_SETREDRAW, TRUE, 0);
  filling_ = false;
}

// Answers true for any notification from a page's view, even an ignored one. The row is found
// through the item's lParam, not its position, and is bounds-checked against the model before its
// tick is written.
bool PageLists::OnNotify(const NMHDR& header) {
  if (header.code != LVN_ITEMCHANGED) return false;
  for (Page& p : pages_) {
    if (p.list != header.hwndFrom) continue;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    if (filling_ || !(change.uChanged & LVIF_STATE) || change.iItem < 0) return true;
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = change.iItem;
    if (!SendMessageA(p.list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return true;
    const auto row = static_cast<std::size_t>(item.lParam);
    if (row < p.model.rows.size())
      p.model.rows[row].ticked = ListView_GetCheckState(p.list, change.iItem) != 0;
    return true;
  }
  return false;
}

}  // namespace shell
