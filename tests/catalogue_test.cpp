// The tweak catalogue and its generic read and write, over the whole
// catalogue as it grows, on the in-memory registry.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/memory_registry.h"
#include "tweaks/catalogue.h"
#include "tweaks/page_procedures.h"
#include "tests/catalogue_rules.h"
#include "tests/forwarding_registry.h"

namespace {

using tweaks::TheCatalogue;
using tweaks::TweakSpec;

const TweakSpec* FindTweak(std::string_view name) {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (const TweakSpec& tweak : TheCatalogue().Page(page))
      if (tweak.name == name) return &tweak;
  return nullptr;
}

TEST(Catalogue, PagesHoldTheirRowsAndEveryTweakIsComplete) {
  std::set<std::string_view> names;
  std::size_t total = 0;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    const auto& tweaksOfPage = TheCatalogue().Page(page);
    SCOPED_TRACE(tweaks::Pages()[page].treeText);
    EXPECT_EQ(tweaksOfPage.size(), tweaks::kPageList[page].rows);
    for (const TweakSpec& tweak : tweaksOfPage) {
      SCOPED_TRACE(tweak.name);
      ++total;
      EXPECT_TRUE(names.insert(tweak.name).second) << "two tweaks share a name";
      EXPECT_FALSE(tweak.caption.empty());
      EXPECT_FALSE(tweak.osLabel.empty());
      ASSERT_NE(tweak.read.key, nullptr);
      EXPECT_FALSE(tweak.read.key->path.empty());
      if (!tweak.read.keyExists) {
        EXPECT_TRUE(tweak.read.type == reg::type::kSz || tweak.read.type == reg::type::kBinary ||
                    tweak.read.type == reg::type::kDword);
      }
      for (const auto* list : {&tweak.on, &tweak.off}) {
        for (const tweaks::Operation& op : *list) {
          ASSERT_NE(op.key, nullptr);
          EXPECT_FALSE(op.key->path.empty());
          if (op.kind == tweaks::OperationKind::kSet) {
            EXPECT_TRUE(op.type >= reg::type::kSz && op.type <= reg::type::kDword);
          }
        }
      }
    }
  }
  EXPECT_EQ(total, 827u);
}

// Tweaks whose read does not simply follow their writes: what the read side
// answers after the on list and after the off list, and whether the off list
// goes through on a registry where the on list has run.
struct NotPlain {
  bool afterOn;
  bool afterOff;
  bool offApplies = true;
};
const std::map<std::string_view, NotPlain> kNotPlain = {
    // Both lists store "00" in the value the read compares with "00".
    {"ConTCPIPSetting", {true, true}},
    // Reads its third value, which both lists set to 1.
    {"ModemDSLTweakNT", {true, true}},
    // The off list writes the on data again.
    {"ChanTCPIPReceWinSize", {true, true}},
    {"ChanTCPIPtimelive2", {true, true}},
    {"OptTCPIPWinSize2", {true, true}},
    // History clearing: the on list deletes, the off list does nothing, and
    // the read compares with "-1", which nothing writes.
    {"ClrDAPHist", {false, false}},
    {"ClrCachedRunFile", {false, false}},
    {"ClrTypedAddressIE", {false, false}},
    {"ClrNetMetingCal", {false, false}},
    // The off list deletes the parent of the key the on list created: a key
    // with a subkey is not deleted, so the tweak stays on and the row is reported.
    {"DisDelRecycle", {true, true, false}},
    {"AddDefragRightClick", {true, true, false}},
};

TEST(Catalogue, SwitchingOnReadsOnAndSwitchingOffReadsOff) {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    for (const TweakSpec& tweak : TheCatalogue().Page(page)) {
      SCOPED_TRACE(tweak.name);
      reg::MemoryRegistry registry;
      tweaks::Procedure procedure(registry);
      const auto exception = kNotPlain.find(tweak.name);
      const NotPlain expected =
          exception == kNotPlain.end() ? NotPlain{true, false} : exception->second;
      EXPECT_TRUE(procedure.Write(tweak, true).Complete());
      EXPECT_EQ(procedure.Read(tweak), expected.afterOn);
      EXPECT_EQ(procedure.Write(tweak, false).Complete(), expected.offApplies);
      EXPECT_EQ(procedure.Read(tweak), expected.afterOff);
      EXPECT_EQ(registry.OpenHandles(), 0u);
    }
  }
}

TEST(Catalogue, AnEmptyRegistryReadsOnOnlyWhereTheRulesSayAbsentMeansOn) {
  reg::MemoryRegistry registry;
  tweaks::Procedure procedure(registry);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (const TweakSpec& tweak : TheCatalogue().Page(page))
      EXPECT_EQ(procedure.Read(tweak), testsupport::OnWhileAbsent(tweak)) << tweak.name;
  EXPECT_TRUE(procedure.Read(*FindTweak("ClrPlayedHist")));
  EXPECT_TRUE(procedure.Read(*FindTweak("RemoveEject")));
  EXPECT_FALSE(procedure.Read(*FindTweak("DisPlugnPlay")));
}

TEST(Catalogue, TextsCompareExactly) {
  reg::MemoryRegistry registry;
  reg::clsRegistry wrapper(registry);
  tweaks::Procedure procedure(registry);
  const TweakSpec& beep = *FindTweak("DisBeepError");
  for (const char* stored : {"no", "NO", "No "}) {
    ASSERT_TRUE(wrapper.SetValue(reg::hive::kCurrentUser, "Control Panel\\Sound", reg::type::kSz,
                                 "Beep", stored));
    EXPECT_FALSE(procedure.Read(beep)) << stored;
  }
  ASSERT_TRUE(wrapper.SetValue(reg::hive::kCurrentUser, "Control Panel\\Sound", reg::type::kSz,
                               "Beep", "No"));
  EXPECT_TRUE(procedure.Read(beep));

  // The four bytes the groups spell are not the text the tweak writes.
  const TweakSpec& irq = *FindTweak("DisHDInterrupt");
  ASSERT_TRUE(wrapper.SetValue(reg::hive::kLocalMachine,
                               "System\\CurrentControlSet\\Control\\FileSystem", reg::type::kDword,
                               "VirtualHDIRQ", 1));
  EXPECT_FALSE(procedure.Read(irq));
}

// Records every write the apply makes, in order.
class RecordingRegistry final : public regtest::ForwardingRegistry {
 public:
  RecordingRegistry() : ForwardingRegistry(inner_) {}
  reg::Status SetValue(reg::KeyHandle k, const std::string& name, reg::ValueType t,
                       const std::uint8_t* d, std::uint32_t s) override {
    std::string shown = name + "=";
    if (t == reg::type::kDword) {
      const std::uint8_t bytes[4] = {d[0], d[1], d[2], d[3]};
      shown += reg::SignedDecimal(bytes);
    } else {
      shown += '"';
      shown += reg::VBString(std::string(reinterpret_cast<const char*>(d), s));
      shown += '"';
    }
    writes.push_back(shown);
    return ForwardingRegistry::SetValue(k, name, t, d, s);
  }
  reg::Status DeleteValue(reg::KeyHandle k, const std::string& n) override {
    writes.push_back("delete " + n);
    return ForwardingRegistry::DeleteValue(k, n);
  }
  reg::Status DeleteKey(reg::KeyHandle p, const std::string& path) override {
    writes.push_back("delete key " + path);
    return ForwardingRegistry::DeleteKey(p, path);
  }

  std::vector<std::string> writes;

 private:
  reg::MemoryRegistry inner_;
};

tweaks::PageModel FilledPage(std::size_t page, bool ticked) {
  tweaks::PageModel model;
  tweaks::FillPage(page, model);
  for (auto& row : model.rows) row.ticked = ticked;
  return model;
}

TEST(ApplyPage, WritesEveryRowInRowOrderTickedOrNot) {
  RecordingRegistry registry;
  tweaks::Procedure procedure(registry);
  EXPECT_TRUE(tweaks::ApplyPage(FilledPage(0, false), procedure).empty());
  EXPECT_EQ(registry.writes,
            (std::vector<std::string>{"Start=3", "DEVMGR_SHOW_DETAILS=\"0\"", "EjectableDocks=1",
                                      "DEVMGR_SHOW_NONPRESENT_DEVICES=\"0\"", "PCMCIAFlags=1",
                                      "Beep=\"yes\"", "PowerdownAfterShutdown=\"0\""}));
  registry.writes.clear();
  EXPECT_TRUE(tweaks::ApplyPage(FilledPage(1, true), procedure).empty());
  EXPECT_EQ(registry.writes,
            (std::vector<std::string>{"EnableDynamicConversionFor1394=1", "EnableBigLba=1",
                                      "EnableUDMA66=1", "Autorun=1", "VirtualHDIRQ=\"00 00 00 00\"",
                                      "DiskSpaceThreshold=0", "NoCDBurning=1"}));
}

TEST(ApplyPage, FillingBindsEveryRowToItsOwnTweak) {
  tweaks::PageModel model;
  tweaks::FillPage(2, model);
  ASSERT_EQ(model.rows.size(), 14u);
  for (std::size_t i = 0; i < model.rows.size(); ++i) {
    EXPECT_EQ(model.rows[i].tweak, &TheCatalogue().Page(2)[i]);
    EXPECT_EQ(model.rows[i].caption, TheCatalogue().Page(2)[i].caption);
    EXPECT_FALSE(model.rows[i].ticked);
  }
}

// A page of its own: an out-of-range number ends that tweak's list, the
// next row is still applied, and the row is reported.
constexpr tweaks::Key kScratch{tweaks::HKCU, "Software\\Scratch"};
constexpr tweaks::Entry kOverflowPage[] = {
    tweaks::Tweak("Big", "Too big ", "All Windows"),
    tweaks::ReadValue(kScratch, "Big", tweaks::kDword, "1"),
    tweaks::On,
    tweaks::Set(kScratch, "Big", tweaks::kDword, "4294967197"),
    tweaks::Set(kScratch, "After", tweaks::kDword, 1),
    tweaks::Off,
    tweaks::Set(kScratch, "Big", tweaks::kDword, 0),
    tweaks::Tweak("Next", "Next row", "All Windows"),
    tweaks::ReadValue(kScratch, "Next", tweaks::kSz, "1"),
    tweaks::On,
    tweaks::Set(kScratch, "Next", tweaks::kSz, 1),
    tweaks::Off,
    tweaks::DeleteValue(kScratch, "Next"),
};

TEST(ApplyPage, AnOutOfRangeNumberEndsOnlyItsOwnTweak) {
  std::array<tweaks::PageEntries, tweaks::kPageCount> tables{};
  tables[0] = kOverflowPage;
  const tweaks::Catalogue catalogue(tables);
  tweaks::PageModel model;
  for (const TweakSpec& tweak : catalogue.Page(0))
    model.rows.push_back({std::string(tweak.caption), std::string(tweak.osLabel), true, &tweak});

  RecordingRegistry registry;
  tweaks::Procedure procedure(registry);
  EXPECT_EQ(tweaks::ApplyPage(model, procedure),
            (std::vector<tweaks::RefusedRow>{{"Too big ", {.outOfRange = true}}}));
  EXPECT_EQ(registry.writes, (std::vector<std::string>{"Next=\"1\""}));

  // Deleting what is already absent is no failure.
  model.rows[0].ticked = model.rows[1].ticked = false;
  registry.writes.clear();
  EXPECT_TRUE(tweaks::ApplyPage(model, procedure).empty());
  model.rows[1].ticked = false;
  EXPECT_TRUE(tweaks::ApplyPage(model, procedure).empty());
}

TEST(ApplyPage, ARefusedWriteIsReported) {
  reg::MemoryRegistry registry;
  reg::clsRegistry wrapper(registry);
  ASSERT_TRUE(wrapper.CreateKey(reg::hive::kCurrentUser, "Control Panel\\Sound"));
  ASSERT_TRUE(registry.Protect(reg::hive::kCurrentUser, "Control Panel\\Sound",
                               reg::MemoryRegistry::Protection::kReadOnly));
  tweaks::Procedure procedure(registry);
  EXPECT_EQ(tweaks::ApplyPage(FilledPage(0, true), procedure),
            (std::vector<tweaks::RefusedRow>{
                {"Disable PC Speaker Beeping on Errors", {.rightsRefused = true}}}));
}

}  // namespace
