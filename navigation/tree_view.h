// Fills the tree control from the node table, with the tree's pictures.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "services/win32_handles.h"

namespace navigation {

// Builds the two-rooted tree once; the roots are expanded, nothing else.
void DrawOptions(HWND tree, HIMAGELIST pictures);

// The pictures of the nodes, from the executable's image strip.
win32::UniqueImageList LoadTreePictures();

// The text of the node at a point in the tree's client area; empty when none.
std::string NodeTextAt(HWND tree, POINT point);
std::string NodeText(HWND tree, HTREEITEM node);

}  // namespace navigation
