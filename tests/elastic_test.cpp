/*
 * Checks class_Elastic's form relayout. Init records a form size and the controls' geometry. The
 * first FormResize after each Init gives nothing; later ones return the controls scaled by the
 * ratio of the recorded to the present size. The height ratio leaves out 400 units, and the
 * results are floored. Recorded values are rounded half to even, odd font sizes are raised to
 * even, and the form is held to at least half its recorded size in each dimension.
 */
#include "shell/elastic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using shell::class_Elastic;
using shell::ControlGeometry;
using shell::FormSize;

// Height then width; half of this, 4815 by 6450, is the smallest size allowed.
constexpr FormSize kRecorded{9630, 12900};

// The arguments come in top, left, height, width order, and the leading false marks the geometry
// as not a line.
ControlGeometry Control(double top, double left, double height, double width,
                        std::optional<double> font = std::nullopt) {
  return {false, top, left, height, width, font};
}

// For a line, the four geometry fields hold Y1, X1, Y2 and X2.
ControlGeometry Line(double y1, double x1, double y2, double x2) {
  return {true, y1, x1, y2, x2, std::nullopt};
}

// Records the controls and swallows the resize that Init's own set-up raises.
class_Elastic Recorded(const std::vector<ControlGeometry>& controls, FormSize form = kRecorded) {
  class_Elastic elastic;
  elastic.Init(form, controls);
  EXPECT_FALSE(elastic.FormResize(form).has_value());
  return elastic;
}

TEST(Elastic, NothingChangesBeforeInit) {
  class_Elastic elastic;
  EXPECT_FALSE(elastic.FormResize({3000, 3000}).has_value());
}

TEST(Elastic, TheFirstResizeAfterInitDoesNothing) {
  class_Elastic elastic;
  elastic.Init(kRecorded, {Control(100, 100, 100, 100)});
  EXPECT_FALSE(elastic.FormResize({1000, 1000}).has_value());  // even below the minimum
  EXPECT_TRUE(elastic.FormResize({1000, 1000}).has_value());
}

TEST(Elastic, RecordsEachValueRoundedHalfToEven) {
  struct Case {
    double value;
    double recorded;
  };
  // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. Anything that rounds outside
  // -32768..32767 is recorded as 0, and so is NaN. So -32768.5 keeps -32768, but 32767.5 rounds to
  // 32768 and becomes 0.
  const Case cases[] = {
      {11.25, 11}, {8.25, 8},   {15.75, 16},    {9.75, 10},         {2.5, 2},
      {3.5, 4},    {-2.5, -2},  {32767, 32767}, {-32768.5, -32768}, {32767.5, 0},
      {40000, 0},  {-40000, 0}, {NAN, 0},
  };
  for (const Case& c : cases) {
    class_Elastic elastic = Recorded({Control(c.value, c.value, c.value, c.value)});
    const auto layout = elastic.FormResize(kRecorded);  // both ratios 1
    ASSERT_TRUE(layout.has_value());
    const ControlGeometry& placed = layout->controls.at(0);
    EXPECT_EQ(placed.top, c.recorded) << c.value;
    EXPECT_EQ(placed.left, c.recorded) << c.value;
    EXPECT_EQ(placed.height, c.recorded) << c.value;
    EXPECT_EQ(placed.width, c.recorded) << c.value;
  }
}

// Font sizes are recorded as 11, 9 and 8, and odd sizes come back one higher: 12, 10, 8.
TEST(Elastic, RelayoutAtTheRecordedSizeKeepsGeometryAndMakesFontsEven) {
  class_Elastic elastic =
      Recorded({Control(7920, 480, 375, 2535, 11.25), Control(10, 20, 30, 40, 9),
                Control(1, 2, 3, 4, 8.25), Control(5, 6, 7, 8)});
  const auto layout = elastic.FormResize(kRecorded);
  ASSERT_TRUE(layout.has_value());
  EXPECT_FALSE(layout->enforcedSize.has_value());
  ASSERT_EQ(layout->controls.size(), 4u);
  const ControlGeometry& first = layout->controls[0];
  EXPECT_EQ(first.top, 7920);
  EXPECT_EQ(first.left, 480);
  EXPECT_EQ(first.height, 375);
  EXPECT_EQ(first.width, 2535);
  EXPECT_EQ(first.fontSize, 12);
  EXPECT_EQ(layout->controls[1].fontSize, 10);
  EXPECT_EQ(layout->controls[2].fontSize, 8);
  EXPECT_FALSE(layout->controls[3].fontSize.has_value());  // no font, none given
}

TEST(Elastic, TheWindowNeverShrinksBelowHalfItsRecordedSize) {
  struct Case {
    FormSize present;
    std::optional<FormSize> enforced;
  };
  // Only the dimension below the minimum is raised; the other is kept. A size exactly at the
  // minimum needs nothing enforced.
  const Case cases[] = {
      {{4000, 6000}, FormSize{4815, 6450}}, {{4000, 12900}, FormSize{4815, 12900}},
      {{9630, 6000}, FormSize{9630, 6450}}, {{4815, 6450}, std::nullopt},
      {{20000, 20000}, std::nullopt},
  };
  for (const Case& c : cases) {
    class_Elastic elastic = Recorded({Control(7920, 480, 375, 2535)});
    const auto layout = elastic.FormResize(c.present);
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->enforcedSize.has_value(), c.enforced.has_value())
        << c.present.height << " x " << c.present.width;
    if (c.enforced) {
      EXPECT_EQ(layout->enforcedSize->height, c.enforced->height);
      EXPECT_EQ(layout->enforcedSize->width, c.enforced->width);
    }
  }
}

TEST(Elastic, TopScalesWithTheHeightBelowTheTitleBar) {
  for (const double height : {4815.0, 9630.0, 7000.0, 15000.0}) {
    class_Elastic elastic = Recorded({Control(7920, 0, 0, 0)});
    const auto layout = elastic.FormResize({height, 12900});
    ASSERT_TRUE(layout.has_value());
    // Example: height 7000 gives 7920 × 6600 / 9230 ≈ 5663.27, floored to 5663.
    EXPECT_EQ(layout->controls.at(0).top, std::floor(7920 / ((9630.0 - 400) / (height - 400))))
        << height;
  }
  // Below the minimum the layout is the one for the enforced size.
  class_Elastic elastic = Recorded({Control(7920, 0, 0, 0)});
  // 3000 is raised to 4815, so the top is 7920 × 4415 / 9230 ≈ 3788.4, floored to 3788.
  EXPECT_EQ(elastic.FormResize({3000, 12900})->controls.at(0).top, 3788);
}

TEST(Elastic, HalvingTheWidthHalvesLeftWidthAndFontsRoundingDown) {
  class_Elastic elastic = Recorded(
      {Control(100, 1235, 200, 555, 11.25), Control(0, 0, 0, 0, 9), Control(0, 0, 0, 0, 14)});
  // Width 6450 makes the width ratio 2. The height is unchanged, so top and height stay put. Left
  // 617.5 and width 277.5 floor to 617 and 277.
  const auto layout = elastic.FormResize({9630, 6450});
  ASSERT_TRUE(layout.has_value());
  const ControlGeometry& first = layout->controls.at(0);
  EXPECT_EQ(first.top, 100);
  EXPECT_EQ(first.height, 200);
  EXPECT_EQ(first.left, 617);
  EXPECT_EQ(first.width, 277);
  EXPECT_EQ(first.fontSize, 6);                   // 11 / 2 = 5.5 -> 5 -> 6
  EXPECT_EQ(layout->controls.at(1).fontSize, 4);  // 9 / 2 = 4.5 -> 4
  EXPECT_EQ(layout->controls.at(2).fontSize, 8);  // 14 / 2 = 7 -> 8
}

TEST(Elastic, ALinesEndpointsScale) {
  class_Elastic elastic = Recorded({Line(101, 201, 301, 6001)});
  // The height (9230 / 2) + 400 = 5015 makes the height ratio 2. Each endpoint halves to a value
  // ending in .5, which is floored: 101 becomes 50, and 6001 becomes 3000.
  const auto layout = elastic.FormResize({(9630 - 400) / 2.0 + 400, 6450});  // both ratios 2
  ASSERT_TRUE(layout.has_value());
  const ControlGeometry& line = layout->controls.at(0);
  EXPECT_TRUE(line.isLine);
  EXPECT_EQ(line.top, 50);      // Y1
  EXPECT_EQ(line.left, 100);    // X1
  EXPECT_EQ(line.height, 150);  // Y2
  EXPECT_EQ(line.width, 3000);  // X2
  EXPECT_FALSE(line.fontSize.has_value());
}

TEST(Elastic, ANegativeLeftRoundsTowardMinusInfinity) {
  class_Elastic elastic = Recorded({Control(0, -480, 0, 0)});
  // Flooring -372.09 gives -373; truncating it would give -372.
  const auto layout = elastic.FormResize({9630, 10000});  // -480 / 1.29 = -372.09
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->controls.at(0).left, -373);
}

TEST(Elastic, TooShortToScaleLeavesTheControlsWhereTheyAre) {
  // The minimum is 300 by 300. Its height, less 400, is negative, so the result holds only the
  // enforced size and no controls.
  class_Elastic elastic = Recorded({Control(10, 10, 10, 10)}, {600, 600});
  const auto layout = elastic.FormResize({200, 200});  // the minimum, 300 high, is below 400
  ASSERT_TRUE(layout.has_value());
  ASSERT_TRUE(layout->enforcedSize.has_value());
  EXPECT_EQ(layout->enforcedSize->height, 300);
  EXPECT_TRUE(layout->controls.empty());
  EXPECT_FALSE(elastic.FormResize({300, 300}).has_value());
}

TEST(Elastic, InitAgainRecordsAfresh) {
  class_Elastic elastic = Recorded({Control(100, 100, 100, 100)});
  // After a second Init the first resize is skipped again, and ratios are taken from the new
  // record. A height of 8860 and width 12800 both give 1/2, so each value doubles: 200 becomes
  // 400, 500 becomes 1000.
  elastic.Init({4630, 6400}, {Control(200, 300, 400, 500), Line(1, 2, 3, 4)});
  EXPECT_FALSE(elastic.FormResize({9630, 12900}).has_value());                // skipped again
  const auto layout = elastic.FormResize({(4630 - 400) * 2.0 + 400, 12800});  // both ratios 1/2
  ASSERT_TRUE(layout.has_value());
  ASSERT_EQ(layout->controls.size(), 2u);
  EXPECT_EQ(layout->controls[0].top, 400);
  EXPECT_EQ(layout->controls[0].left, 600);
  EXPECT_EQ(layout->controls[0].height, 800);
  EXPECT_EQ(layout->controls[0].width, 1000);
  EXPECT_TRUE(layout->controls[1].isLine);
}

}  // namespace
