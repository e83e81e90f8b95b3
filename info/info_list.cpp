/*
 * Wraps the list-view messages the information views need: clearing rows, replacing columns while
 * forcing an unsorted report view, appending rows of texts, and measuring width in twips.
 * RedrawPause brackets a refill so the list repaints once at the end, and UserSeparators reads the
 * user's locale separators for number formatting.
 */
#include "info/info_list.h"

#include <commctrl.h>

#include "services/twips.h"

namespace info {

void ClearRows(HWND list) { SendMessageA(list, LVM_DELETEALLITEMS, 0, 0); }

void SetColumns(HWND list, std::span<const InfoColumn> columns) {
  // Deleting column 0 until the message fails removes every column, however many there were.
  while (SendMessageA(list, LVM_DELETECOLUMN, 0, 0)) {
  }
  const LONG_PTR style = GetWindowLongPtrA(list, GWL_STYLE);
  // Clearing the sort flags keeps rows in insertion order, and the view-type bits are replaced so
  // the list shows as a report whatever its previous view.
  const LONG_PTR wanted =
      (style & ~static_cast<LONG_PTR>(LVS_TYPEMASK | LVS_SORTASCENDING | LVS_SORTDESCENDING)) |
      LVS_REPORT;
  if (wanted != style) SetWindowLongPtrA(list, GWL_STYLE, wanted);
  int index = 0;
  for (const InfoColumn& c : columns) {
    // A string_view title need not end in a NUL, so it is copied to get a terminated text.
    const std::string title(c.title);
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = LVCFMT_LEFT;
    column.cx = units::Px(c.twips);
    column.pszText = const_cast<char*>(title.c_str());
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index++),
                 reinterpret_cast<LPARAM>(&column));
  }
}

int AddRow(HWND list, std::span<const std::string> cells, LPARAM param) {
  if (cells.empty()) return -1;
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  // Inserting at the current item count appends the row at the end.
  item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  item.pszText = const_cast<char*>(cells[0].c_str());
  item.lParam = param;
  const auto at =
      static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  // The sub-item texts go to the index the list actually chose, which is the one returned.
  if (at < 0) return -1;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    LVITEMA sub{};
    sub.iSubItem = static_cast<int>(i);
    sub.pszText = const_cast<char*>(cells[i].c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&sub));
  }
  return at;
}

void AddRows(HWND list, const std::vector<InfoRow>& rows) {
  for (const InfoRow& row : rows) {
    const std::string cells[] = {row.label, row.value};
    AddRow(list, cells);
  }
}

double WidthTwips(HWND list) {
  RECT area{};
  GetWindowRect(list, &area);
  return units::Twips(area.right - area.left);
}

RedrawPause::RedrawPause(HWND list) : list_(list) { SendMessageA(list_, WM_SETREDRAW, FALSE, 0); }

RedrawPause::~RedrawPause() {
  SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
  // Re-enabling redraw does not repaint by itself, so the whole list is invalidated and erased.
  InvalidateRect(list_, nullptr, TRUE);
}

NumberSeparators UserSeparators() {
  NumberSeparators separators;
  auto read = [](LCTYPE type, std::string& text) {
    char buffer[8] = {};
    // When the call fails, as it does when a separator does not fit the eight-char buffer, the
    // default separator stays.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer) > 0) text = buffer;
  };
  read(LOCALE_STHOUSAND, separators.thousands);
  read(LOCALE_SDECIMAL, separators.decimal);
  return separators;
}

}  // namespace info
