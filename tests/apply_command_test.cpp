// Apply apart from the window: which pages it writes, the refused rows it
// collects and the notice it ends with, on the in-memory registry (where, as on
// Windows and unlike Wine, a key may be closed to the making of subkeys).
#include "shell/apply_command.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/cls_registry.h"
#include "services/memory_registry.h"
#include "tweaks/page_catalogue.h"
#include "tweaks/page_procedures.h"

namespace {

using Protection = reg::MemoryRegistry::Protection;

class ApplyCommand : public testing::Test {
 protected:
  ApplyCommand() {
    for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
      tweaks::FillPage(page, pages_[page]);
      for (tweaks::PageRow& row : pages_[page].rows) row.ticked = true;
    }
  }
  shell::ApplyNotice Apply(const std::set<std::size_t>& visible, tweaks::Procedure& procedure,
                           shell::Elevation elevation = shell::Elevation::kNotElevated) {
    return shell::ApplyVisiblePages(
        [&](std::size_t page) { return visible.count(page) > 0; },
        [this](std::size_t page) -> const tweaks::PageModel& { return pages_[page]; }, procedure,
        elevation);
  }
  shell::ApplyNotice Apply(const std::set<std::size_t>& visible) {
    return Apply(visible, procedure_);
  }
  static std::size_t PageOf(std::string_view treeText) {
    for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
      if (tweaks::Pages()[page].treeText == treeText) return page;
    throw std::runtime_error("no page " + std::string(treeText));
  }
  // Whether every row of the page reads as ticked now.
  bool PageIsOn(std::size_t page, tweaks::Procedure& procedure) {
    for (const tweaks::PageRow& row : pages_[page].rows)
      if (!procedure.Read(*row.tweak)) return false;
    return true;
  }

  reg::MemoryRegistry registry_;
  tweaks::Procedure procedure_{registry_};
  std::array<tweaks::PageModel, tweaks::kPageCount> pages_;
};

TEST_F(ApplyCommand, WritesEveryVisiblePageAndNoOther) {
  const std::set<std::size_t> cases[] = {{}, {0}, {0, 1}, {1, 6}};
  for (const std::set<std::size_t>& visible : cases) {
    SCOPED_TRACE(testing::Message() << visible.size() << " pages visible");
    reg::MemoryRegistry fresh;
    tweaks::Procedure procedure(fresh);
    const shell::ApplyNotice notice = Apply(visible, procedure);
    EXPECT_EQ(notice.text, shell::kApplyNotice);  // also when nothing was applied
    EXPECT_FALSE(notice.warning);
    for (const std::size_t page : {0u, 1u, 6u})
      EXPECT_EQ(PageIsOn(page, procedure), visible.count(page) > 0) << "page " << page;
  }
}

// Each refused row is named under what refused it, and every other row is
// written. The registry answers a refused deletion of a key with subkeys as it
// answers missing rights, yet no rights would help there; nor would they help
// a program that runs elevated already.
TEST_F(ApplyCommand, NamesEachRefusedRowWithItsCauseAndWritesTheOthers) {
  constexpr reg::Hive kHkcu = reg::hive::kCurrentUser;
  constexpr reg::Hive kHkcr = reg::hive::kClassesRoot;
  const std::string recycleBin = "CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\Shell";
  const auto readOnlySound = [](reg::MemoryRegistry& registry) {
    ASSERT_TRUE(reg::clsRegistry(registry).CreateKey(kHkcu, "Control Panel\\Sound"));
    ASSERT_TRUE(registry.Protect(kHkcu, "Control Panel\\Sound", Protection::kReadOnly));
  };
  struct Case {
    const char* label;
    std::string_view page;
    bool ticked;
    std::function<void(reg::MemoryRegistry&)> prepare;
    std::set<std::string_view> refused;
    std::string notice;
    shell::Elevation elevation = shell::Elevation::kNotElevated;
  };
  const Case cases[] = {
      {"a key the user may only read", "Hardware", true, readOnlySound, {"DisBeepError"},
       "These rows were not fully applied:\r\n\r\n"
       "Refused by the registry; changing them may need administrator rights:\r\n"
       "    Disable PC Speaker Beeping on Errors\r\n\r\n"
       "Please logoff or restart PC to take effect."},
      {"the same key, refused to a program that runs elevated", "Hardware", true, readOnlySound,
       {"DisBeepError"},
       "These rows were not fully applied:\r\n\r\n"
       "Refused by the registry, also to an administrator (Windows protects these keys):\r\n"
       "    Disable PC Speaker Beeping on Errors\r\n\r\n"
       "Please logoff or restart PC to take effect.",
       shell::Elevation::kElevated},
      // A user who may make no key for the whole machine: sets whose key cannot
      // be made, and a list that ends with a creation.
      {"no key may be made below the machine's hives", "Media Player", true,
       [](reg::MemoryRegistry& registry) {
         ASSERT_TRUE(registry.Protect(reg::hive::kLocalMachine, "", Protection::kReadOnly));
         ASSERT_TRUE(registry.Protect(kHkcr, "", Protection::kReadOnly));
       },
       {"EnaAccAVIFiles", "DisAutoUpdteMedPlayer", "DisMediaUpgraMessage"},
       "These rows were not fully applied:\r\n\r\n"
       "Refused by the registry; changing them may need administrator rights:\r\n"
       "    Enable Speed-up Access to AVI Media Files\r\n"
       "    Disable Auto Upgrade with Windows Media Player\r\n"
       "    Disable Media Player Upgrade Message \r\n\r\n"
       "Please logoff or restart PC to take effect."},
      // With every right: the key the row deletes holds the subkeys its on list made.
      {"a key to delete that holds subkeys", "Desktop", false,
       [&](reg::MemoryRegistry& registry) {
         ASSERT_TRUE(reg::clsRegistry(registry).CreateKey(kHkcr, recycleBin + "\\Delete\\command"));
       },
       {"DisDelRecycle"},
       "These rows were not fully applied:\r\n\r\n"
       "A key they delete still holds subkeys; Windows keeps such a key, also for an "
       "administrator:\r\n"
       "    Disable Deletion of the Recycle Bin from Desktop\r\n\r\n"
       "Please logoff or restart PC to take effect."},
      {"the same key without subkeys, only readable", "Desktop", false,
       [&](reg::MemoryRegistry& registry) {
         ASSERT_TRUE(reg::clsRegistry(registry).CreateKey(kHkcr, recycleBin));
         ASSERT_TRUE(registry.Protect(kHkcr, recycleBin, Protection::kReadOnly));
       },
       {"DisDelRecycle"},
       "These rows were not fully applied:\r\n\r\n"
       "Refused by the registry; changing them may need administrator rights:\r\n"
       "    Disable Deletion of the Recycle Bin from Desktop\r\n\r\n"
       "Please logoff or restart PC to take effect."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    reg::MemoryRegistry registry;
    c.prepare(registry);
    tweaks::Procedure procedure(registry);
    const std::size_t page = PageOf(c.page);
    for (tweaks::PageRow& row : pages_[page].rows) row.ticked = c.ticked;

    const shell::ApplyNotice notice = Apply({page}, procedure, c.elevation);
    EXPECT_TRUE(notice.warning);
    EXPECT_EQ(notice.text, c.notice);
    for (const tweaks::PageRow& row : pages_[page].rows) {
      if (c.refused.count(row.tweak->name)) continue;
      EXPECT_EQ(procedure.Read(*row.tweak), c.ticked) << row.caption;
    }
  }
}

TEST_F(ApplyCommand, UntickedRowsSwitchTheirTweaksOff) {
  ASSERT_FALSE(Apply({0}).warning);
  ASSERT_TRUE(PageIsOn(0, procedure_));
  for (tweaks::PageRow& row : pages_[0].rows) row.ticked = false;
  ASSERT_FALSE(Apply({0}).warning);
  for (const tweaks::PageRow& row : pages_[0].rows)
    EXPECT_FALSE(procedure_.Read(*row.tweak)) << row.caption;
}

}  // namespace
