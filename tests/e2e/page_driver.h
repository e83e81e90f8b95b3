// Showing a catalogue page in the running program and finding its rows.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "e2e/dranwick_app.h"

namespace e2e {

// Clicks the page's node, scrolled into view first, and answers its list once
// it shows alone; null when it does not, with the step that failed in `why` when given.
HWND ShowPage(const Dranwick& app, std::size_t page, std::string* why = nullptr);

// The list positions of the page's rows, by the row number each carries.
std::vector<int> RowItems(HWND list, std::size_t rows);

}  // namespace e2e
