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
  // The label's font is selected into the DC for this check, so the measurement uses the font the
  // label draws with.
  const win32::SelectIn font(dc, label.Font());
  const SIZE room = label.TextRoom();
  // The width is fixed to the room and the height starts at 0: DT_CALCRECT with DT_WORDBREAK wraps
  // to that width and returns the height needed in bottom. A word wider than the room can push
  // right past it.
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
    // An 860 by 642 pixel host; the labels measure against its DC.
    host_ = CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 860, 642, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_TRUE(host_) << "no display?";
  }
  void TearDown() override { DestroyWindow(host_); }
  HWND host_ = nullptr;
};

// The edges are half-open, so rectangles that only touch do not overlap: with a at left 0, width
// 1500 and b at left 1500, the test 1500 < 1500 is false.
bool Overlap(const units::TwipsRect& a, const units::TwipsRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST_F(Labels, MainWindowLabelsShowTheirWholeTextWhereTheyWereDesigned) {
  const win32::WindowDc dc(host_);
  // The owner's name is the user's: a long one is cut where the label ends.
  for (const std::string& owner : {std::string("Ada Tester"), std::string(60, 'W')}) {
    SCOPED_TRACE(owner);
    for (const std::vector<shell::LabelDesign>& designs :
         {shell::TitleStripLabels(), shell::PanelLabels()}) {
      shell::Container container;
      std::vector<bool> fitAsDesigned;
      for (const shell::LabelDesign& design : designs) {
        shell::LabelItem& label = shell::AddLabel(container, design);
        if (label.name == "lblUser") label.caption = " User: " + owner;
        // Records whether each label shows its whole text at its designed size, before FitText may
        // change it.
        fitAsDesigned.push_back(ShowsWhole(dc.get(), label));
      }
      container.FitText(host_);
      for (std::size_t i = 0; i < designs.size(); ++i) {
        // Items keep the order in which they were added, so index i matches designs[i].
        const auto& label = static_cast<const shell::LabelItem&>(*container.Items()[i]);
        // Only labels designed to grow must end up showing their whole text.
        if (designs[i].growsToText) {
          EXPECT_TRUE(ShowsWhole(dc.get(), label));
        }
        // The right edge of every label must stay within 12900 twips.
        EXPECT_LE(label.rect.left + label.rect.width, 12900) << label.name << " leaves the window";
        for (std::size_t j = 0; j < designs.size(); ++j) {
          // Pairs that already overlap in the design are skipped; only labels apart in the design
          // must stay apart.
          if (j == i || Overlap(designs[i].rect, designs[j].rect)) continue;
          EXPECT_FALSE(Overlap(label.rect, container.Items()[j]->rect))
              << label.name << " grew over " << designs[j].name;
        }
        // Only a label that grows and did not fit may move; every other label must keep its left
        // edge, width and height, and its top is not checked.
        if (!fitAsDesigned[i] && designs[i].growsToText) continue;
        const units::TwipsRect& designed = designs[i].rect;
        EXPECT_TRUE(label.rect.left == designed.left && label.rect.width == designed.width &&
                    label.rect.height == designed.height)
            << label.name << " moved or grew though it keeps its design";
      }
    }
  }
}

TEST_F(Labels, ALabelGrowsOnlyIntoFreeRoom) {
  const shell::LabelItem::Style style{"Arial", 9, false, 0, std::nullopt, false};
  const char* text = "A text far longer than the room its label was given";
  for (const bool neighbour : {false, true}) {
    SCOPED_TRACE(neighbour ? "a text to its right" : "free room");
    shell::Container container;
    // The label is 600 twips wide, far too narrow for the text.
    shell::LabelItem& label = shell::AddLabel(container, {"Long", {0, 0, 600, 255}, text, style});
    if (neighbour) shell::AddLabel(container, {"Next", {1500, 0, 600, 255}, "Next", style});
    container.FitText(host_);
    if (neighbour) {
      // The label grows up to the neighbour's left edge at 1500 and stops there, since touching
      // does not count as overlap.
      EXPECT_EQ(label.rect.width, 1500);
    } else {
      // With nothing beside it, the label grows until the whole text shows.
      EXPECT_TRUE(ShowsWhole(win32::WindowDc(host_).get(), label));
    }
  }
}

TEST_F(Labels, AboutBoxLabelsShowTheirWholeTextAndTheOwnerFollowsItsCaption) {
  reg::MemoryRegistry api;
  reg::clsRegistry registry(api);
  // The owner name is stored in the in-memory registry, and the about box reads it from there.
  ASSERT_TRUE(registry.SetValue(reg::hive::kLocalMachine,
                                "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", reg::type::kSz,
                                "RegisteredOwner", "Ada Tester"));
  shell::BitmapCache bitmaps;
  shell::AboutWindow about(bitmaps, registry);
  ASSERT_TRUE(about.Handle());

  auto place = [&](int id) { return win32::RectInParent(GetDlgItem(about.Handle(), id)); };
  // Each of these labels must be at least as wide as its text extent.
  for (const int id : {1, 2, 4, 8}) {
    HWND label = GetDlgItem(about.Handle(), id);
    ASSERT_TRUE(label) << id;
    const RECT area = place(id);
    EXPECT_GE(area.right - area.left, win32::TextExtent(label).cx) << "Label" << id;
  }
  char owner[64] = {};
  GetWindowTextA(GetDlgItem(about.Handle(), 8), owner, sizeof owner);
  EXPECT_STREQ(owner, "Ada Tester");
  // The owner label starts at or to the right of the right edge of label 4, so it moves with that
  // caption's width.
  EXPECT_GE(place(8).left, place(4).right);
}

}  // namespace
