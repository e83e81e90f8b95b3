// A page of each later category applied through the real program, ticked and
// then unticked: the exact bytes its odd rows store (numbers given to texts,
// characters given to binary values, a value name with a trailing blank, a
// value named "(Default)", a negative number, a text with % signs, a quoted
// command), and their ticks after the program starts again.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/dranwick_app.h"
#include "e2e/e2e_support.h"
#include "e2e/page_driver.h"
#include "tweaks/page_catalogue.h"

namespace e2e {
namespace {

ValueData Bytes(DWORD type, std::string_view text, bool terminated) {
  ValueData data{type, std::vector<BYTE>(text.begin(), text.end())};
  if (terminated) data.bytes.push_back(0);
  return data;
}
ValueData Binary(std::string_view text) { return Bytes(REG_BINARY, text, false); }
ValueData Expand(std::string_view text) { return Bytes(REG_EXPAND_SZ, text, true); }

struct StoredRow {
  std::string_view page;    // the page's tree text
  std::string_view caption;  // the row
  RegistryValue value;
  std::optional<ValueData> ticked, unticked;  // none: the value is absent
  bool tickAfterTicked, tickAfterUnticked;    // the row's tick at the next start
};

const std::vector<StoredRow>& Rows() {
  static const std::vector<StoredRow> rows{
      // Network: a number given to a text value, the same data on and off.
      {"TCP/IP", "Change the Default TCP/IP Time to Live",
       {HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Services\\VxD\\MSTCP", "DefaultTTL"},
       Text("32"), Text("32"), true, true},
      // Network: two rows write this value; the later one decides.
      {"TCP/IP", "Enable Dead Gateway Detection",
       {HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters",
        "EnableDeadGWDetect"},
       Dword(1), Dword(0), true, false},
      // Security: the characters of "10" and "5" as the bytes of a binary value.
      {"Login and Authentication", "Set the Minimum Password Length upto 10",
       {HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\Network",
        "MinPwdLen"},
       Binary("10"), Binary("5"), true, false},
      // Security: a value name that ends in a blank.
      {"Remote Access", "Enable Remote Access Client Account Lockout for five failed Account",
       {HKEY_LOCAL_MACHINE,
        "SYSTEM\\CurrentControlSet\\Services\\RemoteAccess\\Parameters\\AccountLockout",
        "ResetTime "},
       Dword(2880), Dword(1500), true, false},
      // Software: a value named "(Default)", and the empty text when off.
      {"Internet Explorer", "Open TIF Images with Internet Explorer",
       {HKEY_CLASSES_ROOT, ".tif", "(Default)"}, Text("Imaging.Document"), Text(""), true, false},
      // Windows: a negative number.
      {"Windows File Checker", "Disable Windows File Protection",
       {HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon",
        "SFCDisable"},
       Dword(0xFFFFFF9D), Dword(0), true, false},
      // Windows: % signs stored as they are, and deleted when off.
      {"Desktop", "Show User and Computer Name on Desktop",
       {HKEY_CLASSES_ROOT, "CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}", "LocalizedString"},
       Expand("%USERNAME% on %COMPUTERNAME%"), std::nullopt, true, false},
      // Windows: the folder quoted, so that a name with & runs nothing.
      {"Command Processor", "Add Command Prompt Option to Every Folder ",
       {HKEY_CLASSES_ROOT, "Directory\\shell\\Command\\command", ""},
       Text("cmd.exe /k cd /d \"%1\""), std::nullopt, true, false},
  };
  return rows;
}

std::size_t PageOf(std::string_view treeText) {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    if (tweaks::Pages()[page].treeText == treeText) return page;
  return tweaks::kPageCount;
}

// The list position of the row with this caption.
int ItemOf(HWND list, std::string_view caption) {
  for (int item = 0; item < ListCount(list); ++item)
    if (ListText(list, item, 0) == caption) return item;
  return -1;
}

TEST(StoredBytes, EachCategorysOddRowsStoreTheirExactBytesAndTickAfterARestart) {
  ParkPointer();
  SeedTheme("Blue");
  std::set<std::string_view> pages;
  for (const StoredRow& row : Rows()) pages.insert(row.page);

  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "every row ticked" : "every row unticked");
    {
      Dranwick app;
      ASSERT_TRUE(app.Ready()) << app.Why();
      for (const std::string_view page : pages) {
        std::string why;
        HWND list = ShowPage(app, PageOf(page), &why);
        ASSERT_NE(list, nullptr) << page << ": " << why;
        for (int item = 0; item < ListCount(list); ++item)
          ASSERT_TRUE(SetListTicked(list, item, ticked)) << page;
        ASSERT_TRUE(app.Apply(&why)) << page << ": " << why;
      }
    }
    for (const StoredRow& row : Rows())
      EXPECT_EQ(Describe(ReadValue(row.value)), Describe(ticked ? row.ticked : row.unticked))
          << row.caption;

    Dranwick again;
    ASSERT_TRUE(again.Ready()) << again.Why();
    for (const StoredRow& row : Rows()) {
      std::string why;
      HWND list = ShowPage(again, PageOf(row.page), &why);
      ASSERT_NE(list, nullptr) << row.page << ": " << why;
      const int item = ItemOf(list, row.caption);
      ASSERT_GE(item, 0) << row.caption;
      EXPECT_EQ(ListTicked(list, item), ticked ? row.tickAfterTicked : row.tickAfterUnticked)
          << row.caption;
    }
  }
  ParkPointer();
}

}  // namespace
}  // namespace e2e
