// The system information view's rows from fixed facts.
#include "info/system_info.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using info::DisplayMode;

TEST(ScreenModeText, LaysTheModeOutInFixedWidthFields) {
  struct Case {
    DisplayMode mode;
    std::string shown;
  };
  // The fields, traced from the first case: width right-aligned in 4, " x ", height right-aligned
  // in 4, the colour name right-aligned in 15, a space, the rate right-aligned in 4, then " Hz",
  // which is 4+3+4+15+1+4+3 = 34 characters. 15 bits per pixel leaves the colour field blank, and
  // a value wider than its field pushes the rest right, as in the 10240 case.
  const Case cases[] = {
      {{1024, 768, 32, 60}, "1024 x  768     True Color   60 Hz"},
      {{800, 600, 16, 0}, " 800 x  600     High Color    0 Hz"},
      {{800, 600, 15, 75}, " 800 x  600" + std::string(2 + 15, ' ') + " 75 Hz"},
      {{640, 480, 4, 60}, " 640 x  480       16 Color   60 Hz"},
      {{640, 480, 8, 60}, " 640 x  480      256 Color   60 Hz"},
      {{1920, 1080, 24, 144}, "1920 x 1080     True Color  144 Hz"},
      {{10240, 4320, 32, 1000}, "10240 x 4320     True Color  1000 Hz"},
  };
  for (const Case& c : cases) {
    const std::string text = info::ScreenModeText(c.mode);
    EXPECT_EQ(text, c.shown) << c.mode.bitsPerPixel;
  }
  EXPECT_EQ(info::ScreenModeText(DisplayMode{1024, 768, 32, 60}).size(), 34u);
  EXPECT_EQ(info::ScreenModeText(std::nullopt), "Error evaluating the current screen resolution!");
}

TEST(OperatingSystemText, NamesThePlatformByItsVersionRecord) {
  struct Case {
    info::VersionFacts version;
    const char* shown;
  };
  // Platform 2 shows "Windows NT major.minor"; platform 1 with major 4 names minors 0, 10 and 90;
  // any other pairing is empty.
  const Case cases[] = {
      {{2, 6, 1}, "Windows NT 6.1"},
      {{2, 6, 0}, "Windows NT 6.0"},
      {{2, 10, 0}, "Windows NT 10.0"},
      {{1, 4, 0}, "Windows 95"},
      {{1, 4, 10}, "Windows 98"},
      {{1, 4, 90}, "Windows Me"},
      {{1, 4, 3}, ""},
      {{0, 0, 0}, ""},
      {{3, 6, 1}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(info::OperatingSystemText(c.version), c.shown)
        << c.version.platformId << " " << c.version.minor;
}

TEST(SystemInfoRows, ShowTwelveFactsInOrder) {
  // The processor name loses its outer spaces but keeps the double space inside.
  const info::SystemFacts facts{
      .processor = "  Wine  CPU 3000  ",
      .processorType = "Multiprocessor Free",
      .processorCount = "4",
      .totalPageFile = 2147483648,  // 2 GiB
      .availPageFile = 0,
      .totalPhys = 8589934592,  // 8 GiB
      .availPhys = 1536,
      .printer = "",
      .programCount = "7",
      .systemDrive = "C:",
      .display = DisplayMode{1024, 768, 32, 60},
      .version = {2, 6, 1},
  };

  // Paging figures are bytes over 1024, grouped: 2147483648 / 1024 = 2097152, which gives
  // "2.097.152". Zero prints no number. Physical memory is not grouped, and 1536 bytes is 1.5 KB
  // written with the decimal mark.
  const std::vector<info::InfoRow> expected = {
      {"Processor", "Wine  CPU 3000"},
      {"Processor Type", "Multiprocessor Free"},
      {"Number of Processors", "4"},
      {"Total Paging File", "2.097.152 Kbyte"},
      {"Free Paging File", " Kbyte"},
      {"Total Physical Memory(RAM)", "8388608 KB"},
      {"Free Physical Memory(RAM)", "1,5 KB"},
      {"Printer", ""},
      {"Number of running programs", "7"},
      {"System Drive", "C:"},
      {"Screen Resolution", "1024 x  768     True Color   60 Hz"},
      {"Operating System", "Windows NT 6.1"},
  };
  // The first separator groups thousands, and the second marks decimals.
  EXPECT_EQ(info::SystemInfoRows(facts, {".", ","}), expected);
}

TEST(SystemInfoRows, RoundPagingFiguresToWholeKilobytes) {
  info::SystemFacts facts;
  // Paging bytes round to the nearest kilobyte: 511 / 1024 is under one half, so it gives 0, which
  // prints as no number.
  facts.totalPageFile = 511;  // rounds to nothing
  // 1024000 + 512 bytes is 1000.5 KB, which rounds up to 1001 and is grouped with "," here.
  facts.availPageFile = 1024 * 1000 + 512;
  const auto rows = info::SystemInfoRows(facts, {",", "."});
  EXPECT_EQ(rows[3].value, " Kbyte");
  EXPECT_EQ(rows[4].value, "1,001 Kbyte");
  // Default facts carry no display mode, so the screen row shows the error text.
  EXPECT_EQ(rows[10].value, "Error evaluating the current screen resolution!");
  // The default version record matches no platform, so the name is empty.
  EXPECT_EQ(rows[11].value, "");
}

}  // namespace
