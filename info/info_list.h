// What the information views do to their list views: columns, report view,
// rows of texts; and the user's number separators for their figures.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "info/info_row.h"
#include "info/number_format.h"

namespace info {

void ClearRows(HWND list);
// Removes every column and adds `columns` (widths in twips); report view,
// unsorted, so rows stay in the order they are added.
void SetColumns(HWND list, std::span<const InfoColumn> columns);
// cells[0] is the item's text, the rest its sub-items; answers the new row's
// index, or -1 when the list refused it.
int AddRow(HWND list, std::span<const std::string> cells, LPARAM param = 0);
void AddRows(HWND list, const std::vector<InfoRow>& rows);
// The list's present width in twips.
double WidthTwips(HWND list);

// Holds a list's drawing back while it is refilled, and repaints it after.
class RedrawPause {
 public:
  explicit RedrawPause(HWND list);
  ~RedrawPause();
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  HWND list_;
};

NumberSeparators UserSeparators();

}  // namespace info
