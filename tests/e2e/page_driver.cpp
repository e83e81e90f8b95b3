/*
 * Drives the running program to one catalogue page and reads where that page's rows sit in its
 * list. ShowPage finds the page's node in the tree and scrolls it into view. It then clicks the
 * node and waits until that page's list is the only one shown. It returns the list, or null with
 * the failed step written to `why`. RowItems then turns the row number each list item carries into
 * that item's position.
 */
#include "e2e/page_driver.h"

#include <commctrl.h>

#include <string>

#include "e2e/catalogue_pages.h"
#include "e2e/e2e_support.h"

namespace e2e {

namespace {

// Puts `between` only after some text has already been added, so an empty vector gives "" and
// {"A", "B"} with " > " gives "A > B".
std::string Joined(const std::vector<std::string>& texts, const char* between) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : between) + text;
  return joined;
}

}  // namespace

HWND ShowPage(const Dranwick& app, std::size_t page, std::string* why) {
  const auto fail = [&](const std::string& reason) -> HWND {
    if (why) *why = reason;
    return nullptr;
  };
  HWND tree = app.Tree();
  const std::vector<std::string> texts = PageTreePath(page);
  // The pointers point into `texts`, so `texts` must outlive `path`; both last until ShowPage
  // returns.
  const std::vector<const char*> path = [&] {
    std::vector<const char*> p;
    for (const std::string& text : texts) p.push_back(text.c_str());
    return p;
  }();
  const std::string node = "the node " + Joined(texts, " > ");
  HTREEITEM item = TreeItem(tree, path);
  if (!item) return fail(node + " is not in the tree");
  Ask(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));  // expands its parents
  // When the click does not take, the reason adds the item that is selected instead, whether the
  // form is disabled, and which window, if any, covers the node's label point.
  if (!app.ClickTreeNode(path)) {
    HTREEITEM selected = TreeSelection(tree);
    std::string reason = "clicking " + node + " did not select it within " +
                         std::to_string(kStepTimeoutMs) + " ms; selected: ";
    reason += selected ? TreeText(tree, selected) : "none";
    if (!IsWindowEnabled(app.Form())) reason += "; the window is disabled";
    if (const std::optional<POINT> label = TreeLabelPoint(tree, item)) {
      HWND under = WindowFromPoint(ClientToScreenPoint(tree, label->x, label->y));
      if (under != tree) reason += "; its label lies under " + (under ? ClassOf(under) : "nothing");
    } else {
      reason += "; its label does not show";
    }
    return fail(reason);
  }
  const std::string name = PageListName(page);
  std::vector<std::string> shown;
  // `shown` is assigned on every poll, so after a timeout the message reports the last lists seen.
  if (!WaitUntil([&] { return (shown = app.ShownLists()) == std::vector<std::string>{name}; },
                 kStepTimeoutMs))
    return fail(node + " selected, but the lists shown are [" + Joined(shown, ", ") + "], not " +
                name + " alone");
  return app.List(name.c_str());
}

// Entries stay -1 for rows that no item carries, and numbers outside [0, rows) are ignored. If two
// items carry the same row, the later one wins. Example: rows 3 and item parameters {2, 0} give
// {1, -1, 0}.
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
