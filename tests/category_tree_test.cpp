/*
 * Checks the navigation tree from TreeNodes against the page catalogue, and checks the text
 * dispatch that maps a node's text to a page or an info view. The tree tests walk the node list in
 * order and need every parent to come before its children. They rebuild each node's category by
 * following parent keys up to Root. The dispatch tests need exact matches: each page text and view
 * text finds only its own target, and near misses find nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "navigation/category_tree.h"
#include "tweaks/page_catalogue.h"

namespace {

using navigation::Dispatch;
using navigation::InfoView;
using navigation::TreeNodes;

// Keys are gathered during the walk, so a parent key not yet seen means a child listed before its
// parent.
TEST(CategoryTree, HasTwoExpandedRootsAndKeyedParents) {
  std::set<std::string_view> keys;
  std::vector<std::string_view> roots;
  for (const auto& node : TreeNodes()) {
    if (node.parentKey.empty()) {
      roots.push_back(node.text);
      EXPECT_TRUE(node.expanded);
    } else {
      EXPECT_TRUE(keys.count(node.parentKey)) << node.text << " comes before its parent";
      EXPECT_FALSE(node.expanded) << node.text;
    }
    if (!node.key.empty()) {
      EXPECT_TRUE(keys.insert(node.key).second) << node.key;
    }
  }
  EXPECT_EQ(roots, (std::vector<std::string_view>{"Home", "System Information"}));
  // Only nodes with a non-empty key are counted, and only they can be named as a parent.
  EXPECT_EQ(keys.size(), 20u);
}

// System Information is the one text allowed twice: once as a root, and once as a node below a
// root.
TEST(CategoryTree, TextsAreUniqueButForSystemInformation) {
  std::map<std::string_view, int> seen;
  for (const auto& node : TreeNodes()) ++seen[node.text];
  for (const auto& [text, count] : seen)
    EXPECT_EQ(count, text == "System Information" ? 2 : 1) << text;
}

// Under each category node stand its pages 1 onwards, in table order through all levels.
TEST(CategoryTree, CategoryNodesHoldTheirPagesInCatalogueOrder) {
  const auto& nodes = TreeNodes();
  std::map<std::string_view, std::string_view> parentOfKey;
  for (const auto& node : nodes)
    if (!node.key.empty()) parentOfKey[node.key] = node.parentKey;
  // Climbs parent keys until it reaches a child of Root and returns that child's key. A category
  // node's parent is Root, so the loop does not run and its own key comes back. The lookups below
  // use the category text, so they rely on each category's key equalling its text.
  auto categoryOf = [&](const navigation::TreeNode& node) {
    std::string_view key = node.parentKey;
    std::string_view category = node.key;  // a category node names itself
    while (!key.empty() && key != "Root") {
      category = key;
      key = parentOfKey[key];
    }
    return category;
  };
  std::map<std::string_view, std::vector<std::string_view>> underCategory;
  std::vector<std::string_view> categoryOrder;
  for (const auto& node : nodes) {
    if (node.parentKey == "Root") categoryOrder.push_back(node.text);
    // Roots and the children of Home are skipped. Every other node, a category node included, is
    // filed under its category in walk order and must match that category's page texts exactly.
    if (node.parentKey.empty() || node.parentKey == "Home") continue;
    underCategory[categoryOf(node)].push_back(node.text);
  }
  EXPECT_EQ(categoryOrder, (std::vector<std::string_view>{"Windows", "Software", "Security",
                                                          "Network", "Hardware"}));
  std::map<tweaks::Category, std::vector<std::string_view>> pageTexts;
  for (const auto& page : tweaks::Pages()) pageTexts[page.category].push_back(page.treeText);
  EXPECT_EQ(underCategory["Windows"], pageTexts[tweaks::Category::kWindows]);
  EXPECT_EQ(underCategory["Software"], pageTexts[tweaks::Category::kSoftware]);
  EXPECT_EQ(underCategory["Security"], pageTexts[tweaks::Category::kSecurity]);
  EXPECT_EQ(underCategory["Network"], pageTexts[tweaks::Category::kNetwork]);
  EXPECT_EQ(underCategory["Hardware"], pageTexts[tweaks::Category::kHardware]);
}

TEST(Dispatch, EveryPageAndViewTextFindsExactlyItsTarget) {
  const auto& pages = tweaks::Pages();
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // A page text must find its own page index and no view.
    const auto target = Dispatch(pages[page].treeText);
    EXPECT_EQ(target.page, page) << pages[page].treeText;
    EXPECT_FALSE(target.view);
  }
  const std::pair<const char*, InfoView> views[] = {
      {"Computer Information", InfoView::kComputer},
      {"Running Processes", InfoView::kProcesses},
      {"BIOS Information", InfoView::kBios},
      {"Drives Information", InfoView::kDrives},
      {"System Information", InfoView::kSystem},
      {"Installed Programs", InfoView::kInstalledPrograms}};
  for (const auto& [text, view] : views) {
    EXPECT_EQ(Dispatch(text).view, view) << text;
    EXPECT_FALSE(Dispatch(text).page);
  }
}

TEST(Dispatch, HomeAndNearMissesShowNothing) {
  // Matching is exact: a change of case, a trailing space, the empty text, Home and Root all find
  // neither a page nor a view.
  for (const char* text : {"Home", "hardware", "Hardware ", "", "Windows Messenger", "Root"}) {
    const auto target = Dispatch(text);
    EXPECT_FALSE(target.page) << text;
    EXPECT_FALSE(target.view) << text;
  }
  // Only the spelling "Messanger" finds page 45; the "Messenger" spelling above finds nothing.
  EXPECT_EQ(Dispatch("Windows Messanger").page, 45u);
}

}  // namespace
