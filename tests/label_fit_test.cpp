// The labels of the main window and of the about box under Wine with a
// display: each shows its whole text in the fonts this machine has, and
// keeps its designed place where those fonts leave it room.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "services/memory_registry.h"
#include "services/win32_handles.h"
#include "services/win32_window.h"
#include "shell/about_box.h"
#include "shell/main_window_labels.h"

namespace {

// Whether the label's text, drawn as the label draws it, fits inside it.
testing::AssertionResult ShowsWhole(HDC dc, const shell::LabelItem& label) {
  const win32::SelectIn font(dc, label.Font());
  const SIZE room = label.TextRoom();
  RECT need{0, 0, room.cx, 0};
  DrawTextA(dc, label.caption.c_str(), static_cast<int>(label.caption.size()), &need,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  if (need.right <= room.cx && need.bottom <= room.cy) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << label.name << " \"" << label.caption << "\" needs " << need.right << " x "
         << need.bottom << " pixels, has " << room.cx << " x " << room.cy;
}

class Labels : public testing::Test {
 protected:
  void SetUp() override {
    host_ = CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 860, 642, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_TRUE(host_) << "no display?";
  }
  void TearDown() override { DestroyWindow(host_); }
  HWND host_ = nullptr;
};

TEST_F(Labels, MainWindowLabelsShowTheirWholeTextWhereTheyWereDesigned) {
  const win32::WindowDc dc(host_);
  for (const std::vector<shell::LabelDesign>& designs :
       {shell::TitleStripLabels(), shell::PanelLabels()}) {
    shell::Container container;
    std::vector<bool> fitAsDesigned;
    for (const shell::LabelDesign& design : designs) {
      shell::LabelItem& label = shell::AddLabel(container, design);
      if (label.name == "lblUser") label.caption = " User: Ada Tester";
      fitAsDesigned.push_back(ShowsWhole(dc.get(), label));
    }
    container.FitText(host_);
    for (std::size_t i = 0; i < designs.size(); ++i) {
      const auto& label = static_cast<const shell::LabelItem&>(*container.Items()[i]);
      EXPECT_TRUE(ShowsWhole(dc.get(), label));
      EXPECT_LE(label.rect.left + label.rect.width, 12900) << label.name << " leaves the window";
      if (!fitAsDesigned[i]) continue;
      const units::TwipsRect& designed = designs[i].rect;
      EXPECT_TRUE(label.rect.left == designed.left && label.rect.width == designed.width &&
                  label.rect.height == designed.height)
          << label.name << " moved or grew though its text fitted";
    }
  }
}

TEST_F(Labels, AboutBoxLabelsShowTheirWholeTextAndTheOwnerFollowsItsCaption) {
  reg::MemoryRegistry api;
  reg::clsRegistry registry(api);
  ASSERT_TRUE(registry.SetValue(reg::hive::kLocalMachine,
                                "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", reg::type::kSz,
                                "RegisteredOwner", "Ada Tester"));
  shell::BitmapCache bitmaps;
  shell::AboutWindow about(bitmaps, registry);
  ASSERT_TRUE(about.Handle());

  auto place = [&](int id) { return win32::RectInParent(GetDlgItem(about.Handle(), id)); };
  for (const int id : {1, 2, 4, 8}) {
    HWND label = GetDlgItem(about.Handle(), id);
    ASSERT_TRUE(label) << id;
    const RECT area = place(id);
    EXPECT_GE(area.right - area.left, win32::TextExtent(label).cx) << "Label" << id;
  }
  char owner[64] = {};
  GetWindowTextA(GetDlgItem(about.Handle(), 8), owner, sizeof owner);
  EXPECT_STREQ(owner, "Ada Tester");
  EXPECT_GE(place(8).left, place(4).right);
}

}  // namespace
