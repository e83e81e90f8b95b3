// Acceptance: every page of the catalogue used through the real program as a
// user would, in one program run per pass: each page's node clicked, its rows
// checked against the catalogue, every row ticked (then unticked) and
// applied, the registry compared around each Apply; then the program started
// again and every row's tick checked against what its tweak reads now. What
// each tweak reads after the pass, and whether each Apply warns, must be what
// the portable core gives for the same pass on a copy of the registry taken
// at its start.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "e2e/catalogue_pages.h"
#include "e2e/core_expectation.h"
#include "e2e/page_driver.h"
#include "e2e/dranwick_app.h"
#include "e2e/e2e_support.h"
#include "e2e/registry_snapshot.h"
#include "services/win32_registry.h"
#include "tweaks/catalogue.h"
#include "tweaks/page_catalogue.h"
#include "tweaks/procedure.h"

namespace e2e {
namespace {

// The first few of many lines, each on a line of its own.
std::string FirstLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 25; ++i) text += "\n  " + lines[i];
  return text;
}

// Faults are gathered per pass and the first few shown, so that one broken
// step does not bury the report under hundreds of lines.
class Faults {
 public:
  void Add(std::size_t page, const std::string& what) {
    faults_.push_back(std::string(tweaks::Pages()[page].treeText) + ": " + what);
  }
  ::testing::AssertionResult None(const char* what = "faults") const {
    if (faults_.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << faults_.size() << " " << what << ":" << FirstLines(faults_);
  }

 private:
  std::vector<std::string> faults_;
};

void CheckRows(HWND list, std::size_t page, const std::vector<int>& items, Faults& faults) {
  const std::vector<tweaks::TweakSpec>& tweaks = tweaks::TheCatalogue().Page(page);
  if (ListCount(list) != static_cast<int>(tweaks.size()))
    faults.Add(page, std::to_string(ListCount(list)) + " rows, expected " +
                         std::to_string(tweaks.size()));
  for (std::size_t row = 0; row < tweaks.size(); ++row) {
    if (items[row] < 0) {
      faults.Add(page, "row " + std::to_string(row + 1) + " missing");
      continue;
    }
    const std::string caption = ListText(list, items[row], 0);
    const std::string label = ListText(list, items[row], 1);
    if (caption != tweaks[row].caption || label != tweaks[row].osLabel)
      faults.Add(page, "row " + std::to_string(row + 1) + " shows \"" + caption + "\" / \"" +
                           label + "\", expected \"" + std::string(tweaks[row].caption) +
                           "\" / \"" + std::string(tweaks[row].osLabel) + "\"");
  }
}

// What a pass did, for its summary line.
struct PassCounts {
  std::size_t changes = 0;  // registry changes seen around the Applies
  std::size_t warnings = 0;  // Applies answered with a warning
  double snapshotSeconds = 0;
};

// One program run: every page shown, checked, ticked as asked and applied.
// `expected` is what the core gives for the same pass from the registry as it
// is when the pass starts.
void ApplyEveryPage(bool ticked, const SnapshotScope& scope, Faults& faults, PassCounts& counts,
                    ExpectedPass& expected) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  // Clicking and ticking write nothing, so each Apply's "after" is the next one's "before".
  RegistrySnapshot before = TakeSnapshot(scope);
  reg::Win32Registry registry;
  const std::vector<std::string> unlike = CopyReadsUnlike(before, registry);
  ASSERT_TRUE(unlike.empty()) << "the in-memory copy of the registry reads unlike the prefix in "
                              << unlike.size() << " rows:" << FirstLines(unlike);
  expected = ExpectPass(before, ticked);

  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    std::string why;
    HWND list = ShowPage(app, page, &why);
    if (!list) {
      faults.Add(page, why);
      continue;
    }
    const std::vector<int> items = RowItems(list, tweaks::TheCatalogue().Page(page).size());
    CheckRows(list, page, items, faults);
    for (const int item : items)
      if (item >= 0 && (!SetListTicked(list, item, ticked) || ListTicked(list, item) != ticked))
        faults.Add(page, "row at " + std::to_string(item) + " did not take the tick");

    const auto notice = app.Apply(&why);
    const auto snapshotStart = std::chrono::steady_clock::now();
    RegistrySnapshot after = TakeSnapshot(scope);
    counts.snapshotSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - snapshotStart).count();
    if (!notice) faults.Add(page, "Apply: " + why);
    if (notice && notice->warning) ++counts.warnings;
    if (notice && notice->warning != expected.warns[page])
      faults.Add(page, notice->warning ? "its notice warns; the core applies every row"
                                       : "its notice does not warn; the core refuses a row");
    const std::vector<RegistryChange> changes = Differences(before, after);
    counts.changes += changes.size();
    for (const RegistryChange& change : changes)
      if (!NamedByPage(page, change)) faults.Add(page, "not its own: " + Describe(change));
    before = std::move(after);
  }
}

// A second program run: every row's tick as its tweak reads the registry now.
void CheckTicksAfterRestart(Faults& faults, std::size_t& ticked) {
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  reg::Win32Registry registry;
  tweaks::Procedure procedure(registry);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    std::string why;
    HWND list = ShowPage(app, page, &why);
    if (!list) {
      faults.Add(page, why);
      continue;
    }
    const std::vector<tweaks::TweakSpec>& tweaks = tweaks::TheCatalogue().Page(page);
    const std::vector<int> items = RowItems(list, tweaks.size());
    for (std::size_t row = 0; row < tweaks.size(); ++row) {
      if (items[row] < 0) continue;  // reported by the apply pass
      const bool shown = ListTicked(list, items[row]);
      const bool reads = procedure.Read(tweaks[row]);
      ticked += shown ? 1 : 0;
      if (shown != reads)
        faults.Add(page, "row " + std::to_string(row + 1) + " ticked " + (shown ? "yes" : "no") +
                             ", its tweak reads " + (reads ? "on" : "off"));
    }
  }
}

// Every tweak's read now against the core's run of the same pass.
void CompareWithTheCore(const ExpectedPass& expected, Faults& faults) {
  reg::Win32Registry registry;
  const Reads now = ReadAll(registry);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (std::size_t row = 0; row < now[page].size(); ++row)
      if (now[page][row] != expected.reads[page][row])
        faults.Add(page, "row " + std::to_string(row + 1) + " \"" +
                             std::string(tweaks::TheCatalogue().Page(page)[row].caption) +
                             "\" reads " + (now[page][row] ? "on" : "off") + ", the core's run " +
                             (expected.reads[page][row] ? "on" : "off"));
}

TEST(Acceptance, EveryPageTickedAppliedAndReadBackThenUnticked) {
  ParkPointer();
  SeedTheme("Blue");
  const SnapshotScope scope = CatalogueScope();
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "every row ticked" : "every row unticked");
    const char* const pass = ticked ? "ticked" : "unticked";
    const auto start = std::chrono::steady_clock::now();
    Faults applied;
    PassCounts counts;
    ExpectedPass expected;
    ASSERT_NO_FATAL_FAILURE(ApplyEveryPage(ticked, scope, applied, counts, expected));
    EXPECT_TRUE(applied.None());
    // A comparison that sees nothing would pass any program.
    EXPECT_GT(counts.changes, 0u) << "no registry change seen around any Apply";

    Faults read;
    std::size_t shownTicked = 0;
    ASSERT_NO_FATAL_FAILURE(CheckTicksAfterRestart(read, shownTicked));
    EXPECT_TRUE(read.None());
    Faults unforeseen;
    CompareWithTheCore(expected, unforeseen);
    EXPECT_TRUE(unforeseen.None("rows read unlike the core's run of the same pass"));

    std::printf("%s: the core's run leaves %zu rows %s:\n", pass, expected.unlike.size(),
                ticked ? "off" : "on");
    for (const std::string& row : expected.unlike) std::printf("  %s\n", row.c_str());
    const std::size_t total = tweaks::TheCatalogue().TweakCount();
    std::printf(
        "%s: %zu registry changes, %zu warnings, %zu of %zu rows ticked after the restart; "
        "%.1f s (one snapshot per page: %.1f s)\n",
        pass, counts.changes, counts.warnings, shownTicked, total,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
        counts.snapshotSeconds);
  }
  ParkPointer();
}

// The picture of the main window for the documents: a page with its rows.
TEST(Acceptance, MainWindowScreenshot) {
  ParkPointer();
  SeedTheme("Blue");
  Dranwick app;
  ASSERT_TRUE(app.Ready()) << app.Why();
  ASSERT_NE(ShowPage(app, 1), nullptr);  // Disk Drives, under Hardware
  ParkPointer();
  WaitUntilStill(app.Form());
  EXPECT_TRUE(SaveScreenshot(app.Form(), "main-window"));
}

}  // namespace
}  // namespace e2e
