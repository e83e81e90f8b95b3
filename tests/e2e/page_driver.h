// Showing a catalogue page in the running program and finding its rows.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "e2e/dranwick_app.h"

namespace e2e {

// Clicks the page's node, scrolled into view first, and answers its list once it shows alone.
HWND ShowPage(const Dranwick& app, std::size_t page);

// The list positions of the page's rows, by the row number each carries.
std::vector<int> RowItems(HWND list, std::size_t rows);

}  // namespace e2e
