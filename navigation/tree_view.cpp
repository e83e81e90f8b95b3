/*
 * Builds the category tree control from the node table and reads node texts back for dispatch.
 * LoadTreePictures makes the image list that DrawOptions attaches, and PictureIndex maps each
 * node's picture key to its position in kTreeImageKeys. NodeTextAt and NodeText return the exact
 * text that Dispatch compares.
 */
#include "navigation/tree_view.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "navigation/category_tree.h"
#include "resources/resource_ids.h"
#include "resources/tree_image_keys.h"
#include "services/win32_window.h"

namespace navigation {
namespace {

int PictureIndex(std::string_view key) {
  const auto& keys = resources::kTreeImageKeys;
  const auto found = std::find(keys.begin(), keys.end(), key);
  // An unknown key gives -1 as the image index.
  return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

}  // namespace

win32::UniqueImageList LoadTreePictures() {
  return win32::UniqueImageList(
      ImageList_LoadImageA(win32::Instance(), MAKEINTRESOURCEA(IDB_TREE_IMAGES), 16, 0,
                           RGB(192, 192, 192), IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

void DrawOptions(HWND tree, HIMAGELIST pictures) {
  const LONG_PTR style = GetWindowLongPtrA(tree, GWL_STYLE);
  SetWindowLongPtrA(tree, GWL_STYLE, style | TVS_LINESATROOT | TVS_HASLINES);
  if (pictures) TreeView_SetImageList(tree, pictures, TVSIL_NORMAL);

  SendMessageA(tree, WM_SETREDRAW, FALSE, 0);  // one layout at the end, not one per node
  std::map<std::string_view, HTREEITEM> byKey;
  for (const TreeNode& node : TreeNodes()) {
    HTREEITEM parent = TVI_ROOT;
    if (!node.parentKey.empty()) {
      const auto found = byKey.find(node.parentKey);
      // A row whose parent key is not yet known is skipped, and so is any later row that names it
      // as parent.
      if (found == byKey.end()) continue;
      parent = found->second;
    }
    // pszText needs a char pointer, and this copy lives until the insert message returns.
    const std::string text(node.text);
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = PictureIndex(node.pictureKey);
    // Marked expanded while still childless, so its children show as they arrive.
    insert.item.stateMask = TVIS_EXPANDED;
    insert.item.state = node.expanded ? TVIS_EXPANDED : 0;
    auto* item = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    // A failed insert records no key, so that row's children are skipped as well.
    if (!item) continue;
    if (!node.key.empty()) byKey[node.key] = item;
  }
  SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
}

std::string NodeText(HWND tree, HTREEITEM node) {
  if (!node) return {};
  // Texts longer than 259 characters come back cut to the buffer's size.
  char buffer[260] = {};
  TVITEMA item{};
  item.mask = TVIF_TEXT;
  item.hItem = node;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  if (!SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return {};
  return buffer;
}

std::string NodeTextAt(HWND tree, POINT point) {
  TVHITTESTINFO hit{};
  hit.pt = point;
  HTREEITEM node = TreeView_HitTest(tree, &hit);
  // Only a hit on the item's icon, label or state icon counts; a click on the indent or to the
  // right of the label gives an empty text.
  if (!node || !(hit.flags & TVHT_ONITEM)) return {};
  return NodeText(tree, node);
}

}  // namespace navigation
