// The start-up refresh over the whole catalogue, on the in-memory registry.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "refresh/page_states.h"
#include "services/memory_registry.h"
#include "tweaks/catalogue.h"
#include "tweaks/page_procedures.h"
#include "tests/catalogue_rules.h"
#include "tests/forwarding_registry.h"

namespace {

// A registry that counts the keys it is asked to open.
class OpenCounter final : public regtest::ForwardingRegistry {
 public:
  using ForwardingRegistry::ForwardingRegistry;
  // Counts every open request, then passes it on unchanged, so reads still see the values in the
  // wrapped registry.
  reg::Status OpenKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                      reg::KeyHandle& key) override {
    ++opens;
    return ForwardingRegistry::OpenKey(parent, path, access, key);
  }
  std::size_t opens = 0;
};

// Each test gets an empty in-memory registry and freshly filled page models, one per page index
// below tweaks::kPageCount.
class PageStates : public testing::Test {
 protected:
  PageStates() {
    for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
      tweaks::FillPage(page, pages_[page]);
  }
  // Reads the row states of every page through a new Procedure on registry_; the lambda hands
  // ReadPageStates the model for each page index it asks for.
  void Refresh() {
    tweaks::Procedure procedure(registry_);
    refresh::ReadPageStates([this](std::size_t page) -> tweaks::PageModel& { return pages_[page]; },
                            procedure);
  }
  // Collects the names of ticked rows across all pages into a set, so a tweak ticked on two pages
  // appears once.
  std::set<std::string_view> TickedTweaks() const {
    std::set<std::string_view> ticked;
    for (const auto& page : pages_)
      for (const auto& row : page.rows)
        if (row.ticked) ticked.insert(row.tweak->name);
    return ticked;
  }
  // The tweaks that read on while nothing of theirs is in the registry.
  static std::set<std::string_view> OnWhenMissing() {
    std::set<std::string_view> names;
    for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
      for (const auto& tweak : tweaks::TheCatalogue().Page(page))
        if (testsupport::OnWhileAbsent(tweak)) names.insert(tweak.name);
    return names;
  }

  reg::MemoryRegistry registry_;
  // Declared after registry_ because it wraps it and members are built in declaration order; the
  // tests seed values through it.
  reg::clsRegistry wrapper_{registry_};
  std::array<tweaks::PageModel, tweaks::kPageCount> pages_;
};

// With nothing stored, the ticked rows must be exactly the catalogue tweaks that
// testsupport::OnWhileAbsent accepts.
TEST_F(PageStates, AnEmptyRegistryTicksOnlyTheRowsOnWhileAbsent) {
  Refresh();
  EXPECT_EQ(TickedTweaks(), OnWhenMissing());
  EXPECT_TRUE(OnWhenMissing().count("RemoveEject"));
  EXPECT_FALSE(OnWhenMissing().count("ShowDeviceDetail"));  // a text "0" never matches missing
}

TEST_F(PageStates, SeededValuesTickExactlyTheirRows) {
  constexpr reg::Hive kHklm = reg::hive::kLocalMachine;
  ASSERT_TRUE(wrapper_.SetValue(kHklm, "SYSTEM\\CurrentControlSet\\Services\\upnphost",
                                reg::type::kDword, "Start", 4));
  ASSERT_TRUE(wrapper_.SetValue(reg::hive::kCurrentUser, "Control Panel\\Sound", reg::type::kSz,
                                "Beep", "No"));
  ASSERT_TRUE(wrapper_.SetValue(kHklm, "SYSTEM\\CurrentControlSet\\Services\\Atapi\\Parameters",
                                reg::type::kDword, "EnableBigLba", 1));
  // Off for a tweak that is on while missing.
  ASSERT_TRUE(wrapper_.SetValue(kHklm,
                                "SYSTEM\\CurrentControlSet\\Control\\IDConfigDB\\CurrentDockInfo",
                                reg::type::kDword, "EjectableDocks", 1));
  Refresh();
  // The expected set is the on-while-absent set, minus RemoveEject because its value now exists,
  // plus the four tweaks that the seeded values turn on.
  std::set<std::string_view> expected = OnWhenMissing();
  expected.erase("RemoveEject");
  // The Windows page's DisUPNPServices reads the same value as DisPlugnPlay.
  expected.insert({"DisPlugnPlay", "DisUPNPServices", "DisBeepError", "EnaLBASupport"});
  EXPECT_EQ(TickedTweaks(), expected);
  EXPECT_TRUE(pages_[0].rows[0].ticked);
  EXPECT_FALSE(pages_[0].rows[2].ticked);
}

// The walk opens each key the catalogue reads once, however many tweaks read
// it; spellings that differ only in case name one key.
TEST_F(PageStates, TheRefreshOpensEachKeyOnce) {
  // Collects the distinct keys the catalogue reads as hive plus upper-cased path, so spellings
  // that differ only in case collapse to one entry.
  std::set<std::pair<reg::Hive, std::string>> keys;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (const auto& tweak : tweaks::TheCatalogue().Page(page)) {
      std::string path(tweak.read.key->path);
      for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      keys.insert({tweak.read.key->hive, path});
    }
  // Seeding one value shows that the counted walk still reads through to the registry, which the
  // DisBeepError check below confirms.
  ASSERT_TRUE(wrapper_.SetValue(reg::hive::kCurrentUser, "Control Panel\\Sound", reg::type::kSz,
                                "Beep", "No"));
  OpenCounter counter(registry_);
  tweaks::Procedure procedure(counter);
  refresh::ReadPageStates([this](std::size_t page) -> tweaks::PageModel& { return pages_[page]; },
                          procedure);
  EXPECT_EQ(counter.opens, keys.size());
  EXPECT_TRUE(TickedTweaks().count("DisBeepError"));
}

TEST_F(PageStates, TweaksSharingAValueShowTheSameTickUntilTheNextStart) {
  // Both rows checked below read this single value, so seeding it ticks the pair at once.
  ASSERT_TRUE(wrapper_.SetValue(
      reg::hive::kLocalMachine,
      "System\\CurrentControlSet\\Control\\Class\\{4D36E96A-E325-11CE-BFC1-08002BE10318}\\0000",
      reg::type::kDword, "EnableUDMA66", 1));
  Refresh();
  tweaks::PageRow& diskDrives = pages_[1].rows[2];  // EnaUDMA66
  tweaks::PageRow& processor = pages_[5].rows[5];   // EnaUDMS66IntelChipset
  ASSERT_EQ(diskDrives.tweak->name, "EnaUDMA66");
  ASSERT_EQ(processor.tweak->name, "EnaUDMS66IntelChipset");
  EXPECT_TRUE(diskDrives.ticked);
  EXPECT_TRUE(processor.ticked);

  // Unticking one row and applying its page changes the shared value, but the other row keeps its
  // old tick until Refresh reads the registry again.
  diskDrives.ticked = false;
  tweaks::Procedure procedure(registry_);
  EXPECT_TRUE(tweaks::ApplyPage(pages_[1], procedure).empty());
  EXPECT_TRUE(processor.ticked);  // nothing reads back after Apply
  Refresh();
  EXPECT_FALSE(processor.ticked);
}

}  // namespace
