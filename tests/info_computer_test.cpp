// The computer information view's rows from fixed facts.
#include "info/computer_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Ticks are milliseconds divided by 60000 and rounded with halves to even. 30000 is 0.5 and gives
// 0, 90000 is 1.5 and gives 2, 150000 is 2.5 and gives 2, and 210000 is 3.5 and gives 4. The
// largest count, about 71582.79, gives 71583.
TEST(UpTimeText, WholeMinutesWithHalvesToTheEvenNeighbour) {
  struct Case {
    std::uint32_t ticks;
    const char* shown;
  };
  const Case cases[] = {
      {0, "0 Minutes"},     {30000, "0 Minutes"},           {30001, "1 Minutes"},
      {90000, "2 Minutes"}, {150000, "2 Minutes"},          {210000, "4 Minutes"},
      {89999, "1 Minutes"}, {4294967295u, "71583 Minutes"},
  };
  for (const Case& c : cases) EXPECT_EQ(info::UpTimeText(c.ticks), c.shown) << c.ticks;
}

// The rows follow the facts in a fixed order: 600000 ticks show as 10 Minutes, and an empty
// organization still keeps its row.
TEST(ComputerInfoRows, ShowFourteenFactsInOrder) {
  info::ComputerFacts facts;
  facts.tickCount = 600000;
  // The length argument keeps the NUL and the padding inside the string, and the expected
  // "WINEBOX" shows the name cut at the first NUL.
  facts.computerName = std::string("WINEBOX\0     ", 13);
  facts.userName = "user";
  facts.registeredOwner = "Owner";
  facts.buildLab = "7601.win7sp1";
  facts.csdVersion = "Service Pack 1";
  facts.productName = "Windows 7";
  facts.registeredOrganization = "";
  facts.sourcePath = "D:\\";
  facts.systemDrive = "C:";
  facts.windowsDirectory = "C:\\windows";
  facts.systemDirectory = "C:\\windows\\system32";
  facts.tempDirectory = "C:\\users\\user\\Temp";
  facts.language = "English";
  // userName fills the "User Type" row and registeredOwner fills the "Current Username" row.
  const std::vector<info::InfoRow> expected = {
      {"Computer Up-Time", "10 Minutes"},
      {"Computer Name", "WINEBOX"},
      {"User Type", "user"},
      {"Current Username", "Owner"},
      {"Build Version", "7601.win7sp1"},
      {"Service Pack", "Service Pack 1"},
      {"Product Name", "Windows 7"},
      {"Registered Organization", ""},
      {"Source Path", "D:\\"},
      {"System Drive", "C:"},
      {"Windows Directory", "C:\\windows"},
      {"System Directory", "C:\\windows\\system32"},
      {"Windows Temp Dir", "C:\\users\\user\\Temp"},
      {"Language", "English"},
  };
  EXPECT_EQ(info::ComputerInfoRows(facts), expected);
}

}  // namespace
