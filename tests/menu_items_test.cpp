// The help menu and the tray menu: what each item does, and what it opens.
#include "shell/menu_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/popup_list.h"

namespace {

using shell::MenuAction;

struct Expected {
  const char* caption;
  MenuAction action;
  // Items that open nothing leave this empty.
  const char* opens = "";
};

// Checks both the order of the captions and that a lookup by each caption finds an item with the
// expected action.
void ExpectMenu(std::span<const shell::MenuItem> menu, const std::vector<Expected>& expected) {
  ASSERT_EQ(menu.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(menu[i].caption, expected[i].caption);
    const shell::MenuItem* item = shell::FindMenuItem(menu, expected[i].caption);
    // Separators are never found by caption, so choosing one does nothing.
    if (expected[i].action == MenuAction::kSeparator) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->action, expected[i].action);
    if (item->action == MenuAction::kOpen) {
      // With base folder "C:\\Tools" a file item joins its name to the folder with a backslash,
      // while a web address comes back unchanged.
      EXPECT_EQ(shell::OpenTarget(*item, "C:\\Tools"), expected[i].opens);
    }
  }
}

TEST(MenuItems, HelpMenuOpensTheManualTheAboutBoxAndTheMakersPages) {
  ExpectMenu(
      shell::kHelpMenu,
      {{"Help", MenuAction::kOpen, "C:\\Tools\\manual.chm"},
       {"About Product", MenuAction::kShowAboutBox},
       {"-", MenuAction::kSeparator},
       {"Homepage", MenuAction::kOpen, "https://www.example.com"},
       {"Feedback (Bug, Suggestion)...", MenuAction::kOpen, "https://www.example.com/support.html"},
       {"Check For Updates", MenuAction::kOpen, "https://www.example.com/products.html"}});
}

TEST(MenuItems, TrayMenuShowsOpensTheProductPageAndTheHelpTextAndAsksBeforeExit) {
  ExpectMenu(shell::kTrayMenu,
             {{"Show Application", MenuAction::kShowApplication},
              {"HomePage", MenuAction::kOpen, "https://www.example.com/dranwick/"},
              {"Help", MenuAction::kOpen, "C:\\Tools\\Help.txt"},
              {"-", MenuAction::kSeparator},
              {"Exit", MenuAction::kAskExit}});
  // The popup menu answers the captions of the list it is given: each must find its item.
  const auto entries = shell::ParsePopupList(shell::kTrayMenuList);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), std::size(shell::kTrayMenu));
  for (std::size_t i = 0; i < entries->size(); ++i)
    EXPECT_EQ((*entries)[i].caption, shell::kTrayMenu[i].caption);
  // Dismissed, or a caption that differs in case: nothing is done.
  EXPECT_EQ(shell::FindMenuItem(shell::kTrayMenu, ""), nullptr);
  // The lookup is case-sensitive: "exit" does not match "Exit".
  EXPECT_EQ(shell::FindMenuItem(shell::kTrayMenu, "exit"), nullptr);
}

}  // namespace
