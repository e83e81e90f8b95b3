#include "e2e/page_driver.h"

#include <commctrl.h>

#include <string>

#include "e2e/catalogue_pages.h"
#include "e2e/e2e_support.h"

namespace e2e {

HWND ShowPage(const Dranwick& app, std::size_t page) {
  HWND tree = app.Tree();
  const std::vector<std::string> texts = PageTreePath(page);
  const std::vector<const char*> path = [&] {
    std::vector<const char*> p;
    for (const std::string& text : texts) p.push_back(text.c_str());
    return p;
  }();
  HTREEITEM node = TreeItem(tree, path);
  if (!node) return nullptr;
  Ask(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node));  // expands its parents
  if (!app.ClickTreeNode(path)) return nullptr;
  const std::string name = PageListName(page);
  if (!WaitUntil([&] { return app.ShownLists() == std::vector<std::string>{name}; }, 5000))
    return nullptr;
  return app.List(name.c_str());
}

std::vector<int> RowItems(HWND list, std::size_t rows) {
  std::vector<int> items(rows, -1);
  const int count = ListCount(list);
  for (int item = 0; item < count; ++item) {
    const LPARAM row = ListParam(list, item);
    if (row >= 0 && static_cast<std::size_t>(row) < rows) items[static_cast<std::size_t>(row)] = item;
  }
  return items;
}

}  // namespace e2e
