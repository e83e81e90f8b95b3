// The drives view's figures: units chosen at the GiB and MiB boundaries,
// whole figures with the user's separators, and the totals row.
#include "info/drives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using info::kGiB;
using info::kMiB;
// The first string separates thousands and the second the decimals.
const info::NumberSeparators kEnglish{",", "."};
constexpr std::uint64_t kTiB = 1024 * kGiB;

// The free space chooses the unit, not the size: at least 1 GiB free gives GB and anything less
// gives MB. So 1 TiB with one byte under 1 GiB free reads 1,048,576.00 MB. Figures keep two
// decimals and drop the leading zero below one.
TEST(DriveSizeText, TheFreeSpaceChoosesTheUnit) {
  struct Case {
    std::uint64_t bytes, freeBytes;
    const char* shown;
  };
  const Case cases[] = {
      {kTiB, kTiB, "1,024.00 GB"},  // not "1,02 GB"
      {kTiB, kGiB, "1,024.00 GB"},  // exactly 1 GiB free counts as GB
      {kTiB, kGiB - 1, "1,048,576.00 MB"},
      {kGiB - 1, kGiB - 1, "1,024.00 MB"},
      {2 * kGiB, 500 * kMiB, "2,048.00 MB"},
      {500 * kMiB, 500 * kMiB, "500.00 MB"},
      {80 * kGiB + kGiB / 2, 30 * kGiB, "80.50 GB"},
      {kMiB / 2, 0, ".50 MB"},
      {0, 0, ".00 MB"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(info::DriveSizeText(c.bytes, c.freeBytes, kEnglish), c.shown)
        << c.bytes << " with " << c.freeBytes << " free";
}

// Below 1 MiB the figure is in KB, below 1 GiB in MB, and otherwise in GB. One byte under a
// boundary rounds up to 1,024.00 of the smaller unit. 1548 MiB is 1.5117 GB, shown as 1.51, and
// 50.125 GB rounds its half up to 50.13.
TEST(UsedSpaceText, UnitsChangeAtOneMiBAndOneGiB) {
  struct Case {
    std::uint64_t bytes;
    const char* shown;
  };
  const Case cases[] = {
      {0, ".00 KB"},
      {512, ".50 KB"},
      {kMiB - 1, "1,024.00 KB"},
      {kMiB, "1.00 MB"},
      {kGiB - 1, "1,024.00 MB"},
      {kGiB, "1.00 GB"},
      {1548 * kMiB, "1.51 GB"},
      {50 * kGiB + kGiB / 8, "50.13 GB"},
  };
  for (const Case& c : cases) EXPECT_EQ(info::UsedSpaceText(c.bytes, kEnglish), c.shown) << c.bytes;
  // The same figure with the separators swapped.
  EXPECT_EQ(info::UsedSpaceText(1548 * kMiB, {".", ","}), "1,51 GB");
}

// The volume cell joins the name and the upper-cased letter, and an empty name leaves the leading
// space. Used is total minus free: 2 GiB less 500 MiB is 1548 MiB, or 1.51 GB. The totals are in
// GB here even though D's row used MB: 82 GiB total, 30 GiB plus 500 MiB free giving 30.49, and 50
// plus 1.5117 used giving 51.51.
TEST(DriveRows, ListEachDriveThenASeparatorAndTheTotals) {
  const std::vector<info::DriveFacts> drives = {
      {'C', "System", 80 * kGiB, 30 * kGiB},
      {'d', "", 2 * kGiB, 500 * kMiB},
  };
  // Each of the five separator cells is 17 dashes.
  const std::string line(17, '-');
  const std::vector<info::DriveRow> expected = {
      {"System (C:)", "Local Disk", "80.00 GB", "30.00 GB", "50.00 GB"},
      {" (D:)", "Local Disk", "2,048.00 MB", "500.00 MB", "1.51 GB"},
      {line, line, line, line, line},
      {"", "2 Local Disks", "82.00 GB", "30.49 GB", "51.51 GB"},
  };
  EXPECT_EQ(info::DriveRows(drives, kEnglish), expected);
}

// With no drives the count reads 0 and each sum is zero in GB.
TEST(DriveRows, WithoutDrivesOnlyTheSeparatorAndEmptyTotals) {
  const std::string line(17, '-');
  const std::vector<info::DriveRow> expected = {
      {line, line, line, line, line},
      {"", "0 Local Disks", ".00 GB", ".00 GB", ".00 GB"},
  };
  EXPECT_EQ(info::DriveRows({}, kEnglish), expected);
}

// Free space beyond the total clamps used to zero, both in the drive row and in the totals row at
// index 2, after the separator.
TEST(DriveRows, MoreFreeThanTotalCountsAsNothingUsed) {
  const auto rows = info::DriveRows({{'E', "Odd", kGiB, 2 * kGiB}}, kEnglish);
  EXPECT_EQ(rows[0][4], ".00 KB");
  EXPECT_EQ(rows[2][4], ".00 GB");
}

// 9855 twips split five ways is 1971 each, and the last gets 60 fewer, 1911. For 100 twips the
// last would be 20 less 60, and it shows 0 rather than a negative width.
TEST(DriveColumns, ShareTheWidthWithTheLastNarrower) {
  const auto columns = info::DriveColumns(9855);
  const char* titles[] = {"Volume", "Type", "Total Size", "Free Space", "Used Space"};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].title, titles[i]);
    EXPECT_DOUBLE_EQ(columns[i].twips, i < 4 ? 1971 : 1911);
  }
  EXPECT_DOUBLE_EQ(info::DriveColumns(100)[4].twips, 0);
}

}  // namespace
