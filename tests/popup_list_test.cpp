/*
 * Tests ParsePopupList, which turns a comma-separated menu list into entries, and PopupCaptions,
 * which keeps one caption per id for lookup. Entries take their 1-based position as their id.
 * Storing a parsed list into PopupCaptions overwrites only the ids that list names.
 */
#include "shell/popup_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace shell {

// Readable failures; found by argument-dependent lookup.
void PrintTo(const PopupEntry& e, std::ostream* os) {
  *os << "{" << e.id << ", \"" << e.caption << "\", " << e.isSeparator << "}";
}

}  // namespace shell

namespace {

using shell::ParsePopupList;
using shell::PopupCaptions;
using shell::PopupEntry;

// Blank or all-space text gives no list at all, unlike ", , ," below, which gives an empty list.
TEST(ParsePopupList, ABlankListHasNothingToShow) {
  EXPECT_FALSE(ParsePopupList("").has_value());
  EXPECT_FALSE(ParsePopupList("   ").has_value());
}

TEST(ParsePopupList, EachPieceOwnsTheIdOfItsPosition) {
  struct Case {
    const char* list;
    std::vector<PopupEntry> entries;
  };
  // Empty pieces are skipped but still use up their position, so "a,,b" gives ids 1 and 3. Only a
  // piece that trims to exactly "-" is a separator. Duplicate captions are kept as separate
  // entries.
  const Case cases[] = {
      {"Show Application, HomePage, Help,-,Exit",
       {{1, "Show Application", false},
        {2, "HomePage", false},
        {3, "Help", false},
        {4, "-", true},
        {5, "Exit", false}}},
      {"a,,b", {{1, "a", false}, {3, "b", false}}},
      {" - ", {{1, "-", true}}},
      {"--", {{1, "--", false}}},
      {", , ,", {}},  // not blank: an empty menu
      {"Help,Help", {{1, "Help", false}, {2, "Help", false}}},
      {" a b ,\tc", {{1, "a b", false}, {2, "\tc", false}}},  // only spaces are trimmed
  };
  for (const Case& c : cases) {
    const auto entries = ParsePopupList(c.list);
    ASSERT_TRUE(entries.has_value()) << c.list;
    EXPECT_EQ(*entries, c.entries) << c.list;
  }
}

// Valid ids run from 0 through 999. Outside that range ItemText answers UNKNOWN and Store refuses,
// while an id inside the range that was never set reads empty.
TEST(PopupCaptions, AnswersTheStoredCaptionOrUnknown) {
  PopupCaptions captions;
  EXPECT_EQ(captions.ItemText(0), "");
  EXPECT_EQ(captions.ItemText(999), "");
  EXPECT_EQ(captions.ItemText(1000), "UNKNOWN");
  EXPECT_EQ(captions.ItemText(-1), "UNKNOWN");
  EXPECT_FALSE(captions.Store(1000, "x"));
  EXPECT_FALSE(captions.Store(-1, "x"));
  EXPECT_TRUE(captions.Store(999, "Last"));
  EXPECT_EQ(captions.ItemText(999), "Last");
}

TEST(PopupCaptions, ALaterShorterListLeavesHigherSlotsAsTheyWere) {
  PopupCaptions captions;
  const auto first = ParsePopupList("Open,-,Exit");
  for (const PopupEntry& entry : first.value()) EXPECT_TRUE(captions.Store(entry));
  EXPECT_EQ(captions.ItemText(2), "-");
  const auto second = ParsePopupList("Show");
  for (const PopupEntry& entry : second.value()) EXPECT_TRUE(captions.Store(entry));
  EXPECT_EQ(captions.ItemText(1), "Show");
  EXPECT_EQ(captions.ItemText(2), "-");
  EXPECT_EQ(captions.ItemText(3), "Exit");
}

}  // namespace
