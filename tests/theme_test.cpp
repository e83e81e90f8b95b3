// The theme setting under the settings key, on the in-memory registry.
#include "shell/theme.h"

#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "services/cls_registry.h"
#include "services/memory_registry.h"

namespace {

constexpr reg::Hive kHklm = reg::hive::kLocalMachine;
constexpr const char* kSettings = "Software\\Pelmith Software\\Theme";
// The marker is a subkey named Theme under the settings key. Its existence, not the value, tells
// LoadThemeName that the first start has already happened.
constexpr const char* kMarker = "Software\\Pelmith Software\\Theme\\Theme";

class Theme : public testing::Test {
 protected:
  std::string Stored() { return registry_.GetValue(kHklm, kSettings, reg::type::kSz, "Theme"); }
  void Store(const char* name) {
    ASSERT_TRUE(registry_.SetValue(kHklm, kSettings, reg::type::kSz, "Theme", name));
  }

  reg::MemoryRegistry api_;
  // The wrapper works over the in-memory model, so tests can protect keys through api_ directly.
  reg::clsRegistry registry_{api_};
};

// With neither marker nor value present, loading both writes "Blue" and creates the marker.
TEST_F(Theme, TheFirstStartStoresBlueAndTheMarker) {
  EXPECT_EQ(shell::LoadThemeName(registry_), "Blue");
  EXPECT_TRUE(registry_.KeyExits(kHklm, kMarker));
  EXPECT_EQ(Stored(), "Blue");
}

// Once the marker exists, the stored value is returned as it is. An absent value reads as an empty
// name.
TEST_F(Theme, LaterStartsReadTheStoredNameAndTouchNothing) {
  ASSERT_TRUE(registry_.CreateKey(kHklm, kMarker));
  Store("White");
  EXPECT_EQ(shell::LoadThemeName(registry_), "White");

  ASSERT_TRUE(registry_.DeleteValue(kHklm, kSettings, "Theme"));
  EXPECT_EQ(shell::LoadThemeName(registry_), "");  // the value is not written again
  EXPECT_EQ(Stored(), "");
}

// A stored name without the marker counts as a first start, so "Black" is replaced by "Blue".
TEST_F(Theme, AMissingMarkerStoresBlueAgain) {
  Store("Black");
  EXPECT_EQ(shell::LoadThemeName(registry_), "Blue");
}

// Both keys are read-only here, so loading needs no write. A later store leaves the value
// unchanged and does not fail.
TEST_F(Theme, AReadOnlySettingsKeyStillGivesTheStoredTheme) {
  ASSERT_TRUE(registry_.CreateKey(kHklm, kMarker));
  Store("Black");
  ASSERT_TRUE(api_.Protect(kHklm, kSettings, reg::MemoryRegistry::Protection::kReadOnly));
  ASSERT_TRUE(api_.Protect(kHklm, kMarker, reg::MemoryRegistry::Protection::kReadOnly));
  EXPECT_EQ(shell::LoadThemeName(registry_), "Black");
  shell::StoreThemeName(registry_, "White");
  EXPECT_EQ(Stored(), "Black");
}

TEST_F(Theme, TheMenuStoresTheNameButNeverTheMarker) {
  shell::StoreThemeName(registry_, "White");
  EXPECT_EQ(Stored(), "White");
  EXPECT_FALSE(registry_.KeyExits(kHklm, kMarker));
}

TEST_F(Theme, AMenuItemStoresItsNameAndAnswersItsPictures) {
  struct Item {
    int index;
    const char* stored;  // what the setting holds afterwards
    int header;          // 0: no pictures
  };
  // Items 0 to 2 store Black, Blue and White and return their pictures. Index 3 and -1 store
  // nothing, so the value stays "White" from the item before, and they return no pictures.
  const Item items[] = {{0, "Black", IDB_BLACK_HEADER},
                        {1, "Blue", IDB_BLUE_HEADER},
                        {2, "White", IDB_WHITE_HEADER},
                        {3, "White", 0},
                        {-1, "White", 0}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.index);
    const auto pictures = shell::ChooseThemeItem(registry_, item.index);
    EXPECT_EQ(pictures ? pictures->header : 0, item.header);
    EXPECT_EQ(Stored(), item.stored);
  }
  EXPECT_FALSE(registry_.KeyExits(kHklm, kMarker));
}

// The pictures come from the chosen item even when storing the name is refused.
TEST_F(Theme, AMenuItemShowsItsPicturesWhenTheSettingIsReadOnly) {
  Store("Black");
  ASSERT_TRUE(api_.Protect(kHklm, kSettings, reg::MemoryRegistry::Protection::kReadOnly));
  const auto pictures = shell::ChooseThemeItem(registry_, 2);
  ASSERT_TRUE(pictures);
  EXPECT_EQ(pictures->footer, IDB_WHITE_FOOTER);
  EXPECT_EQ(Stored(), "Black");
}

TEST(ThemeSet, NamesCompareExactly) {
  const auto white = shell::ThemeSet("White");
  ASSERT_TRUE(white);
  EXPECT_EQ(white->header, IDB_WHITE_HEADER);
  EXPECT_EQ(white->footer, IDB_WHITE_FOOTER);
  EXPECT_EQ(white->title, IDB_GREY_TITLE);  // there is no white title strip
  EXPECT_EQ(shell::ThemeSet("Blue")->title, IDB_BLUE_TITLE);
  EXPECT_EQ(shell::ThemeSet("Black")->header, IDB_BLACK_HEADER);
  // Case, trailing blanks, an empty name and extra words all fail the exact match.
  for (const char* other : {"blue", "Blue ", "", "Black Theme"})
    EXPECT_FALSE(shell::ThemeSet(other)) << other;
}

}  // namespace
