// Apply apart from the window: which pages it writes, the refused rows it
// collects and the notice it ends with, on the in-memory registry.
#include "shell/apply_command.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "services/cls_registry.h"
#include "services/memory_registry.h"
#include "tweaks/page_catalogue.h"
#include "tweaks/page_procedures.h"

namespace {

class ApplyCommand : public testing::Test {
 protected:
  ApplyCommand() {
    for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
      tweaks::FillPage(page, pages_[page]);
      for (tweaks::PageRow& row : pages_[page].rows) row.ticked = true;
    }
  }
  shell::ApplyNotice Apply(const std::set<std::size_t>& visible, tweaks::Procedure& procedure) {
    return shell::ApplyVisiblePages(
        [&](std::size_t page) { return visible.count(page) > 0; },
        [this](std::size_t page) -> const tweaks::PageModel& { return pages_[page]; }, procedure);
  }
  shell::ApplyNotice Apply(const std::set<std::size_t>& visible) {
    return Apply(visible, procedure_);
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

TEST_F(ApplyCommand, NamesTheRefusedRowsAndWritesTheOthers) {
  reg::clsRegistry wrapper(registry_);
  ASSERT_TRUE(wrapper.CreateKey(reg::hive::kCurrentUser, "Control Panel\\Sound"));
  ASSERT_TRUE(registry_.Protect(reg::hive::kCurrentUser, "Control Panel\\Sound",
                                reg::MemoryRegistry::Protection::kReadOnly));

  const shell::ApplyNotice notice = Apply({0});
  EXPECT_TRUE(notice.warning);
  for (const tweaks::PageRow& row : pages_[0].rows) {
    const bool refused = row.tweak->name == "DisBeepError";
    EXPECT_EQ(notice.text.find(row.caption) != std::string::npos, refused) << row.caption;
    EXPECT_EQ(procedure_.Read(*row.tweak), !refused) << row.caption;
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
