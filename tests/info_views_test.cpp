// The views' lists under Wine, with a display: each list made as the main
// window makes it, filled twice, and read back.
#include "info/info_views.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "info/bios_info.h"
#include "info/installed_programs.h"
#include "info/platform_facts.h"
#include "services/win32_registry.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Titles = std::vector<std::string>;

// Each test gets a hidden popup window as parent; the lists are its children and go when it is
// destroyed.
class InfoViews : public ::testing::Test {
 protected:
  // The list-view class must be registered before any list is created, and once for the whole
  // suite is enough.
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
  }
  void SetUp() override {
    parent_ = CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                              nullptr, nullptr);
    // Window creation fails without a display, and this stops the test before any list is made.
    ASSERT_TRUE(parent_) << "no display?";
  }
  void TearDown() override { DestroyWindow(parent_); }

  // A list as the window designs it: report view with its two designed
  // columns, or the drives' icon view without columns. 660 pixels wide.
  HWND MakeList(DWORD view = LVS_REPORT) {
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | view, 0, 0, 660, 457, parent_,
                                nullptr, nullptr, nullptr);
    // The icon view returns with no columns, which is the state the drives view starts from.
    if (view != LVS_REPORT) return list;
    const char* titles[] = {"Application Name", "Uninstall Path"};
    for (int c = 0; c < 2; ++c) {
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.cx = 100;
      column.pszText = const_cast<char*>(titles[c]);
      SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c),
                   reinterpret_cast<LPARAM>(&column));
    }
    return list;
  }

  static Titles Columns(HWND list) {
    Titles titles;
    // Asks for columns until LVM_GETCOLUMNA fails past the last one, so the count of titles is the
    // count of columns.
    for (int c = 0;; ++c) {
      char text[128] = {};
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT;
      column.pszText = text;
      // Titles longer than 127 characters come back cut.
      column.cchTextMax = sizeof text;
      if (!SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(c),
                        reinterpret_cast<LPARAM>(&column)))
        return titles;
      titles.emplace_back(text);
    }
  }

  static Rows Read(HWND list) {
    // Only as many subitems as columns are read, so a list with no columns yields empty rows.
    const std::size_t columns = Columns(list).size();
    Rows rows;
    const auto count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::vector<std::string> row;
      for (std::size_t c = 0; c < columns; ++c) {
        char text[1024] = {};
        LVITEMA item{};
        item.iSubItem = static_cast<int>(c);
        item.pszText = text;
        item.cchTextMax = sizeof text;
        // The text is read into a 1024-byte buffer, so cells longer than 1023 characters come back
        // cut.
        SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
        row.emplace_back(text);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // Turns label and value rows into two-cell rows, so that they compare with what Read returns.
  static Rows AsRows(const std::vector<info::InfoRow>& rows) {
    Rows cells;
    for (const info::InfoRow& row : rows) cells.push_back({row.label, row.value});
    return cells;
  }

  HWND parent_ = nullptr;
};

TEST_F(InfoViews, InstalledProgramsKeepTheDesignedColumnsAndNeverDoubleRows) {
  reg::Win32Registry registry;
  HWND lv1 = MakeList();
  info::getAllKeys(lv1, registry);
  // The second fill must replace the first one's rows rather than add to them.
  info::getAllKeys(lv1, registry);
  Rows expected;
  // The expected rows come from the same registry, read directly.
  for (const info::InstalledProgram& p : info::ReadInstalledPrograms(registry))
    expected.push_back({p.displayName, p.uninstallString});
  EXPECT_EQ(Read(lv1), expected);
  EXPECT_EQ(Columns(lv1), (Titles{"Application Name", "Uninstall Path"}));
}

TEST_F(InfoViews, LabelAndValueViewsReplaceTheDesignedColumns) {
  reg::Win32Registry api;
  reg::clsRegistry registry(api);
  HWND system = MakeList();
  HWND computer = MakeList();
  // Both views are filled twice, so the row counts below also show that a refill does not double
  // the rows.
  for (int fill = 0; fill < 2; ++fill) {
    info::systeminfolisting(system, registry);
    info::computerinfolisting(computer, registry);
  }
  EXPECT_EQ(Columns(system), (Titles{"Property", "Name"}));
  EXPECT_EQ(Columns(computer), (Titles{"Property", "Name"}));
  const Rows systemRows = Read(system);
  ASSERT_EQ(systemRows.size(), 12u);
  EXPECT_EQ(systemRows[11][0], "Operating System");
  EXPECT_TRUE(systemRows[11][1].starts_with("Windows NT ")) << systemRows[11][1];
  const Rows computerRows = Read(computer);
  ASSERT_EQ(computerRows.size(), 14u);
  // On success GetComputerNameA sets size to the length without the terminator, so the string is
  // built from exactly that many characters.
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof name;
  ASSERT_TRUE(GetComputerNameA(name, &size));
  EXPECT_EQ(computerRows[1], (std::vector<std::string>{"Computer Name", std::string(name, size)}));
}

TEST_F(InfoViews, ProcessesListThisProgramOnce) {
  HWND list = MakeList();
  info::processeslisting(list);
  info::processeslisting(list);
  EXPECT_EQ(Columns(list), (Titles{"Processes", "ID"}));
  const Rows rows = Read(list);
  const std::string id = std::to_string(GetCurrentProcessId());
  // After two fills the current process ID appears in exactly one row.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const auto& row) { return row[1] == id; }),
            1);
}

TEST_F(InfoViews, DrivesAreListedOnlyOnTheFirstVisit) {
  HWND list = MakeList(LVS_ICON);
  // The visit flag is a string: "0" means the drives were not yet listed, and the call sets it to
  // "1".
  std::string checked = "0";
  info::checkHDSpace(list, checked);
  EXPECT_EQ(checked, "1");
  // The call switches the list from icon view to report view.
  EXPECT_EQ(GetWindowLongPtrA(list, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_EQ(Columns(list), (Titles{"Volume", "Type", "Total Size", "Free Space", "Used Space"}));
  // 660 pixels are 9900 twips: four columns of 1980 twips, the last 60 less.
  EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0), 132);
  EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 4, 0), 128);

  const std::size_t fixed = info::FixedDrives().size();
  const Rows rows = Read(list);
  // Besides one row per fixed drive there are two more rows, and the last one gives the count of
  // disks in the Type column.
  ASSERT_EQ(rows.size(), fixed + 2);
  EXPECT_EQ(rows[fixed + 1][1], std::to_string(fixed) + " Local Disks");

  // The list is emptied by hand so that any refill on the second call would show.
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  info::checkHDSpace(list, checked);  // a later visit leaves the list alone
  EXPECT_TRUE(Read(list).empty());
  EXPECT_EQ(checked, "1");
}

// Returns one fixed BIOS instance, built fresh on each call, so the expected rows below are made
// from the same data.
class FixtureBios final : public info::BiosSource {
 public:
  std::vector<info::BiosInstance> Instances() override {
    info::BiosInstance bios;
    bios.properties = {{"Name", "Fixture BIOS"}};
    bios.biosCharacteristics = {7, 40};
    return {bios};
  }
};

TEST_F(InfoViews, BiosViewShowsTheSourcesRowsOnce) {
  HWND list = MakeList();
  FixtureBios source;
  info::initBIOSList(list, source);
  info::initBIOSList(list, source);
  EXPECT_EQ(Read(list), AsRows(info::BiosRows(source.Instances())));
  EXPECT_EQ(Columns(list), (Titles{"Property", "Name"}));
}

}  // namespace
