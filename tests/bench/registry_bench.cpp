// The catalogue's generic read and write sides, and the start-up refresh, on
// the real registry, each against the same advapi32 calls made by hand, taken
// in turns in one run. It writes every tweak on and off: run it under Wine in
// a prefix of its own.
//   registry_bench [RUNS]
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "refresh/page_states.h"
#include "services/win32_registry.h"
#include "tests/bench/qpc_clock.h"
#include "tests/bench/raw_plan.h"
#include "tests/bench/report.h"
#include "tests/bench/win32_raw.h"
#include "tweaks/page_procedures.h"

namespace {

constexpr int kDefaultRuns = 21;
constexpr double kOverheadTarget = 10;  // percent
constexpr double kRefreshTarget = 0.6;  // times the floor

struct Medians {
  double generic = 0;  // seconds per pass
  double raw = 0;
  double Ratio() const { return generic / raw; }
};

// Times both `runs` times, in turns, the first of each pair alternating so
// that neither always runs on the other's warm caches; one untimed pass of
// each first.
template <typename Generic, typename Raw>
Medians SideBySide(int runs, Generic&& generic, Raw&& raw) {
  generic();
  raw();
  std::vector<double> g, r;
  for (int run = 0; run < runs; ++run) {
    if (run % 2 == 0) {
      g.push_back(bench::TimeOf(generic));
      r.push_back(bench::TimeOf(raw));
    } else {
      r.push_back(bench::TimeOf(raw));
      g.push_back(bench::TimeOf(generic));
    }
  }
  return {bench::Median(g), bench::Median(r)};
}

void PrintRows(const char* what, const Medians& m, std::size_t tweaks) {
  const double count = static_cast<double>(tweaks);
  std::printf("%-22s %10.3f ms %10.3f ms   x%.3f (%+.1f %%)\n", what, m.generic * 1e3, m.raw * 1e3,
              m.Ratio(), bench::OverheadPercent(m.Ratio()));
  std::printf("%-22s %10.2f us %10.2f us\n", "  per tweak", m.generic / count * 1e6,
              m.raw / count * 1e6);
}

std::string PerTweak(const Medians& m, std::size_t tweaks) {
  const double count = static_cast<double>(tweaks);
  return bench::Format("%.2f us", m.generic / count * 1e6) + " / " +
         bench::Format("%.2f us", m.raw / count * 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
  const double started = bench::Seconds();
  const bench::TweakList all = bench::CatalogueTweaks();
  if (all.empty()) {
    std::puts("The catalogue holds no tweak.");
    return 1;
  }
  reg::Win32Registry registry;
  tweaks::Procedure procedure(registry);

  // Seed: every tweak on, so that reads find their values.
  const std::size_t unapplied = bench::WriteAll(procedure, all, true);
  const std::size_t readOn = bench::ReadAll(procedure, all);
  const std::vector<bench::RawRead> reads = bench::ReadsOf(all);
  const std::vector<bench::RawWrite> writes = bench::WritesOf(all);
  std::printf(
      "Real registry: %zu tweaks; after seeding %zu read on (%zu not fully applied); "
      "%zu raw writes per on+off pass; %d runs each, medians\n",
      all.size(), readOn, unapplied, writes.size(), runs);

  std::size_t on = 0;
  std::uint64_t fetched = 0;
  const Medians read = SideBySide(
      runs, [&] { on = bench::ReadAll(procedure, all); },
      [&] { fetched = bench::RunReadsWin32(reads); });

  // The start-up refresh over the filled pages, against one raw read per row.
  std::array<tweaks::PageModel, tweaks::kPageCount> pages;
  bench::TweakList rows;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    tweaks::FillPage(page, pages[page]);
    for (const tweaks::PageRow& row : pages[page].rows)
      if (row.tweak) rows.push_back(row.tweak);
  }
  const std::vector<bench::RawRead> rowReads = bench::ReadsOf(rows);
  const refresh::PageAccess access = [&pages](std::size_t page) -> tweaks::PageModel& {
    return pages[page];
  };
  const Medians refresh = SideBySide(
      runs, [&] { refresh::ReadPageStates(access, procedure); },
      [&] { fetched = bench::RunReadsWin32(rowReads); });
  // The faster walk must tick exactly the rows one read per tweak would.
  std::size_t ticked = 0, differing = 0;
  for (const tweaks::PageModel& page : pages)
    for (const tweaks::PageRow& row : page.rows) {
      if (!row.tweak) continue;
      if (row.ticked) ++ticked;
      if (row.ticked != procedure.Read(*row.tweak)) ++differing;
    }

  // Last, as they leave every tweak off.
  std::size_t incomplete = 0, refused = 0;
  const Medians write = SideBySide(
      runs, [&] { incomplete = bench::WriteOnAndOff(procedure, all); },
      [&] { refused = bench::RunWritesWin32(writes); });

  std::printf("%-22s %13s %13s   generic/raw\n", "", "generic", "raw");
  PrintRows("read", read, all.size());
  PrintRows("write on+off", write, all.size());
  PrintRows("start-up refresh", refresh, rows.size());
  std::printf("start-up refresh ticked %zu of %zu rows; %zu differ from one read per tweak\n",
              ticked, rows.size(), differing);
  std::printf(
      "(last passes: %zu read on, %zu bytes fetched raw, %zu writes not fully applied, "
      "%zu raw calls refused; %.1f s in all)\n",
      on, static_cast<std::size_t>(fetched), incomplete, refused, bench::Seconds() - started);

  const std::string target = bench::Format("< %.0f %%", kOverheadTarget);
  bench::Summary("1b read (Wine, registry)", "per tweak, generic / raw",
                 PerTweak(read, all.size()));
  bench::Summary("1b read (Wine, registry)", "generic overhead",
                 bench::Format("%+.1f %%", bench::OverheadPercent(read.Ratio())), target,
                 bench::OverheadPercent(read.Ratio()) < kOverheadTarget);
  bench::Summary("1b write on+off (Wine, registry)", "per tweak, generic / raw",
                 PerTweak(write, all.size()));
  bench::Summary("1b write on+off (Wine, registry)", "generic overhead",
                 bench::Format("%+.1f %%", bench::OverheadPercent(write.Ratio())), target,
                 bench::OverheadPercent(write.Ratio()) < kOverheadTarget);
  bench::Summary("2 start-up refresh (Wine)", "refresh / raw floor",
                 bench::Format("%.3f", refresh.Ratio()) + " (" +
                     bench::Format("%.2f ms", refresh.generic * 1e3) + " / " +
                     bench::Format("%.2f ms", refresh.raw * 1e3) + ")",
                 bench::Format("<= %.1f", kRefreshTarget), refresh.Ratio() <= kRefreshTarget);
  bench::Summary("2 start-up refresh (Wine)", "rows ticked unlike one read per tweak",
                 bench::Format("%.0f", static_cast<double>(differing)) + " of " +
                     bench::Format("%.0f", static_cast<double>(rows.size())),
                 "0", differing == 0);
  return 0;
}
