// The catalogue's generic read and write sides against the same registry
// calls made by hand, natively on the in-memory registry. Each iteration runs
// one generic pass and one raw pass, in turns, so that both meet the same
// moment of a busy machine; the reported time is the generic pass's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "services/memory_registry.h"
#include "tests/bench/raw_plan.h"
#include "tests/bench/report.h"

namespace {

constexpr double kOverheadTarget = 10;  // percent

// A registry holding every tweak's values, as after switching the whole
// catalogue on, so that every read finds data.
struct Seeded {
  Seeded() {
    tweaks::Procedure procedure(registry);
    bench::WriteAll(procedure, tweaks, true);
  }
  reg::MemoryRegistry registry;
  bench::TweakList tweaks = bench::CatalogueTweaks();
};

template <typename Work>
double SecondsOf(Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename Generic, typename Raw>
void SideBySide(benchmark::State& state, std::size_t tweaks, Generic generic, Raw raw) {
  if (tweaks == 0) {
    state.SkipWithError("the catalogue holds no tweak");
    return;
  }
  double genericSeconds = 0, rawSeconds = 0;
  bool rawFirst = false;
  for (auto _ : state) {
    double g = 0, r = 0;
    if (rawFirst) {
      r = SecondsOf(raw);
      g = SecondsOf(generic);
    } else {
      g = SecondsOf(generic);
      r = SecondsOf(raw);
    }
    rawFirst = !rawFirst;
    state.SetIterationTime(g);
    genericSeconds += g;
    rawSeconds += r;
  }
  const double perTweak =
      1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(tweaks));
  state.counters["generic_ns_per_tweak"] = genericSeconds * perTweak;
  state.counters["raw_ns_per_tweak"] = rawSeconds * perTweak;
  state.counters["overhead_pct"] = bench::OverheadPercent(genericSeconds / rawSeconds);
}

// One pass reads every tweak.
void BM_Read(benchmark::State& state) {
  Seeded seeded;
  tweaks::Procedure procedure(seeded.registry);
  const std::vector<bench::RawRead> reads = bench::ReadsOf(seeded.tweaks);
  SideBySide(
      state, seeded.tweaks.size(),
      [&] { benchmark::DoNotOptimize(bench::ReadAll(procedure, seeded.tweaks)); },
      [&] { benchmark::DoNotOptimize(bench::RunReads(seeded.registry, reads)); });
}

// One pass writes every tweak on, then every tweak off.
void BM_WriteOnAndOff(benchmark::State& state) {
  Seeded seeded;
  tweaks::Procedure procedure(seeded.registry);
  const std::vector<bench::RawWrite> writes = bench::WritesOf(seeded.tweaks);
  SideBySide(
      state, seeded.tweaks.size(),
      [&] { benchmark::DoNotOptimize(bench::WriteOnAndOff(procedure, seeded.tweaks)); },
      [&] { benchmark::DoNotOptimize(bench::RunWrites(seeded.registry, writes)); });
}

void Repeated(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Repetitions(15)->MinTime(0.05)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Read)->Apply(Repeated);
BENCHMARK(BM_WriteOnAndOff)->Apply(Repeated);

// The console report, keeping the medians of each benchmark's counters.
class MedianKeeper : public benchmark::ConsoleReporter {
 public:
  MedianKeeper() : ConsoleReporter(OO_Tabular) {}  // no colours: the output goes to logs
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred)
        for (const auto& [name, counter] : run.counters)
          medians_[run.run_name.function_name][name] = counter.value;
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>* Of(const std::string& benchmark) const {
    const auto found = medians_.find(benchmark);
    return found == medians_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, std::map<std::string, double>> medians_;
};

void Summarise(const MedianKeeper& keeper, const std::string& benchmark, const std::string& what) {
  const std::map<std::string, double>* counters = keeper.Of(benchmark);
  if (!counters) return;
  const double generic = counters->at("generic_ns_per_tweak") / 1e3;
  const double raw = counters->at("raw_ns_per_tweak") / 1e3;
  const double overhead = counters->at("overhead_pct");
  std::printf("%s: generic %.3f us per tweak, raw %.3f us per tweak, overhead %+.1f %%\n",
              what.c_str(), generic, raw, overhead);
  const std::string name = "1a " + what + " (native, memory)";
  bench::Summary(name, "per tweak, generic / raw",
                 bench::Format("%.3f us", generic) + " / " + bench::Format("%.3f us", raw));
  bench::Summary(name, "generic overhead", bench::Format("%+.1f %%", overhead),
                 bench::Format("< %.0f %%", kOverheadTarget), overhead < kOverheadTarget);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const bench::TweakList all = bench::CatalogueTweaks();
  std::printf("Catalogue on the in-memory registry: %zu tweaks, %zu raw writes per on+off pass\n",
              all.size(), bench::WritesOf(all).size());
  std::fflush(stdout);  // the reporter writes to std::cout
  MedianKeeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  benchmark::Shutdown();
  std::cout.flush();
  Summarise(keeper, "BM_Read", "read");
  Summarise(keeper, "BM_WriteOnAndOff", "write on+off");
  return 0;
}
