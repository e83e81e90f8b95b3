/*
 * Checks the text shown after an apply and the fixed page list. The notice is plain when nothing
 * was refused. Otherwise it groups the refused rows under each cause before the closing sentence.
 * The page list test walks every page to prove its category order, its indexes and the uniqueness
 * of its names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/apply_notice.h"
#include "tweaks/page_catalogue.h"

namespace {

TEST(ApplyNotice, IsThePlainNoticeWhenEverythingWentThrough) {
  for (const auto elevation : {shell::Elevation::kNotElevated, shell::Elevation::kElevated}) {
    // An empty list of refusals gives the same plain notice, not a warning, whether or not the
    // program runs elevated.
    const shell::ApplyNotice notice = shell::ComposeApplyNotice({}, elevation);
    EXPECT_EQ(notice.text, "Please logoff or restart PC to take effect.");
    EXPECT_FALSE(notice.warning);
  }
}

TEST(ApplyNotice, NamesEveryRefusedRowUnderItsCauseAndEndsWithTheNotice) {
  const shell::ApplyNotice notice = shell::ComposeApplyNotice(
      {
          {"Disable Plug and Play ", {.rightsRefused = true}},
          {"Too big", {.outOfRange = true}},
          {"Both", {.rightsRefused = true, .subkeysKept = true}},
          {"Kept key", {.subkeysKept = true}},
      },
      shell::Elevation::kNotElevated);
  EXPECT_TRUE(notice.warning);
  // The causes always come in this order: rights, kept subkeys, then range, whatever order the
  // rows were given in. A row with two causes, such as "Both", is listed under each. Row names
  // keep their trailing blanks, and lines end in CRLF.
  EXPECT_EQ(notice.text,
            "These rows were not fully applied:\r\n\r\n"
            "Refused by the registry; changing them may need administrator rights:\r\n"
            "    Disable Plug and Play \r\n"
            "    Both\r\n\r\n"
            "A key they delete still holds subkeys; Windows keeps such a key, also for an "
            "administrator:\r\n"
            "    Both\r\n"
            "    Kept key\r\n\r\n"
            "A number they write is out of range for a DWORD value; it was not written:\r\n"
            "    Too big\r\n\r\n"
            "Please logoff or restart PC to take effect.");
}

TEST(PageCatalogue, HoldsTheSeventyFivePagesInCatalogueOrder) {
  const auto& pages = tweaks::Pages();
  // The page counts for categories 0 to 4 add up to 75. Within a category, indexes run from 0
  // without gaps.
  const int perCategory[] = {7, 7, 16, 16, 29};
  std::set<std::string_view> texts, procedures;
  std::size_t at = 0;
  for (int category = 0; category < 5; ++category) {
    for (int index = 0; index < perCategory[category]; ++index, ++at) {
      ASSERT_LT(at, pages.size());
      EXPECT_EQ(static_cast<int>(pages[at].category), category);
      EXPECT_EQ(pages[at].index, index);
      texts.insert(pages[at].treeText);
      procedures.insert(pages[at].fillName);
      procedures.insert(pages[at].applyName);
    }
  }
  EXPECT_EQ(at, pages.size());
  EXPECT_EQ(texts.size(), pages.size());
  // Every fill name and every apply name must differ from all the others, so the set holds two
  // names per page.
  EXPECT_EQ(procedures.size(), 2 * pages.size());
  EXPECT_EQ(pages[1].applyName, "ApplyDiskDrives");
  EXPECT_EQ(pages[11].treeText, "TCP/IP");
  EXPECT_EQ(tweaks::ListArrayName(tweaks::Category::kWindows), "LstWndows");
}

}  // namespace
