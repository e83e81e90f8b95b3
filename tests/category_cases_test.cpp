// Cases of single categories that the catalogue-wide tests do not show:
// rows of one page that write one value, values shared across categories,
// families of rows, keys that cannot be deleted, and texts that only look
// like the default value. On the in-memory registry.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>
#include <string_view>

#include "services/memory_registry.h"
#include "tweaks/catalogue.h"
#include "tweaks/page_procedures.h"

namespace {

using tweaks::TweakSpec;
constexpr reg::Hive kHkcu = reg::hive::kCurrentUser;
constexpr reg::Hive kHklm = reg::hive::kLocalMachine;

std::size_t PageOf(std::string_view treeText) {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    if (tweaks::Pages()[page].treeText == treeText) return page;
  throw std::runtime_error("no page " + std::string(treeText));
}

class CategoryCases : public testing::Test {
 protected:
  tweaks::PageModel Page(std::string_view treeText, bool ticked) {
    tweaks::PageModel model;
    tweaks::FillPage(PageOf(treeText), model);
    for (auto& row : model.rows) row.ticked = ticked;
    return model;
  }
  const tweaks::PageRow& Row(const tweaks::PageModel& model, std::string_view name) {
    for (const auto& row : model.rows)
      if (row.tweak->name == name) return row;
    throw std::runtime_error("no row " + std::string(name));
  }
  std::vector<tweaks::RefusedRow> Apply(const tweaks::PageModel& model) {
    return tweaks::ApplyPage(model, procedure_);
  }
  bool ReadsOn(const tweaks::PageModel& model, std::string_view name) {
    return procedure_.Read(*Row(model, name).tweak);
  }

  reg::MemoryRegistry registry_;
  reg::clsRegistry wrapper_{registry_};
  tweaks::Procedure procedure_{registry_};
};

// Two rows of one page write one value: Apply goes in row order, so the
// later row decides what stays, ticked or unticked.
TEST_F(CategoryCases, TheLaterRowOfAPageDecidesAValueTwoRowsWrite) {
  struct Case {
    std::string_view page, earlier, later;
  };
  const Case cases[] = {
      // Both write EnableDeadGWDetect, with opposite data.
      {"TCP/IP", "HardenTCPIPDSA", "EnaDeadGatwayDetection"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.later);
    for (const bool ticked : {false, true}) {
      const tweaks::PageModel model = Page(c.page, ticked);
      EXPECT_TRUE(Apply(model).empty());
      EXPECT_EQ(ReadsOn(model, c.later), ticked);
      EXPECT_EQ(ReadsOn(model, c.earlier), !ticked);
    }
  }
  // Both WINS rows write SingleResponse with the same data: they agree.
  const tweaks::PageModel wins = Page("WINS", false);
  EXPECT_TRUE(Apply(wins).empty());
  EXPECT_FALSE(ReadsOn(wins, "EnaNetAda4WINS1"));
  EXPECT_FALSE(ReadsOn(wins, "EnaResModeMultAdpter"));
}

// A value two categories share shows the same tick on both pages after the
// next start, whichever page wrote it.
TEST_F(CategoryCases, ValuesSharedAcrossCategoriesTickBothRows) {
  struct Case {
    std::string_view page, name, otherPage, otherName;
  };
  const Case cases[] = {
      {"Hardware", "DisPlugnPlay", "Services", "DisUPNPServices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool ticked : {true, false}) {
      const tweaks::PageModel model = Page(c.page, false);
      tweaks::PageModel applied = Page(c.page, false);
      for (auto& row : applied.rows) row.ticked = row.tweak->name == c.name && ticked;
      EXPECT_TRUE(Apply(applied).empty());
      EXPECT_EQ(ReadsOn(model, c.name), ticked);
      EXPECT_EQ(ReadsOn(Page(c.otherPage, false), c.otherName), ticked);
    }
  }
}

// The applet rows touch only their own values of the key they share with
// whatever else the user keeps there.
TEST_F(CategoryCases, TheAppletRowsTouchOnlyTheirOwnValues) {
  const std::string key = "Control Panel\\don't load";
  ASSERT_TRUE(wrapper_.SetValue(kHkcu, key, reg::type::kSz, "mine.cpl", "No"));
  const tweaks::PageModel ticked = Page("Control Panel", true);
  EXPECT_TRUE(Apply(ticked).empty());
  std::size_t applets = 0;
  for (const auto& row : ticked.rows) {
    const tweaks::ReadSide& read = row.tweak->read;
    if (read.key->path != key) continue;
    ++applets;
    EXPECT_EQ(wrapper_.GetValue(kHkcu, key, reg::type::kSz, std::string(read.valueName)), "No");
  }
  EXPECT_EQ(applets, 34u);
  EXPECT_TRUE(Apply(Page("Control Panel", false)).empty());
  for (const auto& row : ticked.rows) {
    if (row.tweak->read.key->path == key) {
      EXPECT_FALSE(procedure_.Read(*row.tweak)) << row.tweak->name;
    }
  }
  EXPECT_EQ(wrapper_.GetValue(kHkcu, key, reg::type::kSz, "mine.cpl"), "No");
}

// Rows that delete a key the user has filled further: the key stays, and
// the row is reported as not applied for that reason, not for rights.
TEST_F(CategoryCases, AKeyWithSubkeysIsNotDeletedAndItsRowIsReported) {
  struct Case {
    std::string_view page, name, caption;
    reg::Hive hive;
    std::string key;
  };
  const Case cases[] = {
      {"Privacy", "ClrTypedAddressIE", "Clear the Internet Explorer Typed Address History", kHkcu,
       "Software\\Microsoft\\Internet Explorer\\TypedURLs"},
      {"Internet Explorer", "RemWinMessIE", "Remove Windows Messenger from Internet Explorer",
       kHklm,
       "SOFTWARE\\Microsoft\\Internet Explorer\\Extensions\\{FB5F1910-F110-11d2-BB9E-"
       "00C04F795683}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(wrapper_.SetValue(c.hive, c.key + "\\Sub", reg::type::kSz, "v", "kept"));
    tweaks::PageModel model = Page(c.page, false);
    for (auto& row : model.rows) row.ticked = row.tweak->name == c.name;
    EXPECT_EQ(Apply(model), (std::vector<tweaks::RefusedRow>{
                                {std::string(c.caption), {.subkeysKept = true}}}));
    EXPECT_EQ(wrapper_.GetValue(c.hive, c.key + "\\Sub", reg::type::kSz, "v"), "kept");
  }
}

// "(Default)" is a value of that name, not the key's unnamed value; a value
// name of "" is the unnamed one.
TEST_F(CategoryCases, DefaultIsAValueNameWhereTheTweakSaysSo) {
  const tweaks::PageModel model = Page("Internet Explorer", true);
  const TweakSpec& tif = *Row(model, "OpenTIFImage").tweak;
  EXPECT_TRUE(procedure_.Write(tif, true).Complete());
  const std::string key(tif.read.key->path);
  EXPECT_EQ(wrapper_.GetValue(tif.read.key->hive, key, reg::type::kSz, "(Default)"),
            "Imaging.Document");
  EXPECT_EQ(wrapper_.GetValue(tif.read.key->hive, key, reg::type::kSz, ""), "");

  // The command-prompt verb is the key's unnamed value, its folder quoted.
  const TweakSpec& prompt = *Row(Page("Command Processor", true), "AddCommPrompFolder").tweak;
  EXPECT_TRUE(procedure_.Write(prompt, true).Complete());
  EXPECT_EQ(wrapper_.GetValue(reg::hive::kClassesRoot, "Directory\\shell\\Command\\command",
                              reg::type::kSz, ""),
            "cmd.exe /k cd /d \"%1\"");
}

// Numbers the registry stores as negative DWORDs read back as their signed text.
TEST_F(CategoryCases, NegativeNumbersReadBackSigned) {
  const TweakSpec& protection = *Row(Page("Windows File Checker", true), "DisWinFileProtec").tweak;
  EXPECT_TRUE(procedure_.Write(protection, true).Complete());
  EXPECT_TRUE(procedure_.Read(protection));
  EXPECT_EQ(procedure_.LastValue(), "-99");
}

}  // namespace
