// Medians of repeated timings, and the one-line results tools/bench.sh
// gathers into its table.
#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t middle = samples.size() / 2;
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// `ratio` - 1, in percent.
inline double OverheadPercent(double ratio) { return (ratio - 1) * 100; }

// "summary|benchmark|measure|value|target|verdict": one row of the table.
// `met` is empty for a figure that has no target.
inline void Summary(const std::string& benchmark, const std::string& measure,
                    const std::string& value, const std::string& target = "-",
                    std::optional<bool> met = std::nullopt) {
  const char* verdict = !met ? "-" : *met ? "met" : "MISSED";
  std::printf("summary|%s|%s|%s|%s|%s\n", benchmark.c_str(), measure.c_str(), value.c_str(),
              target.c_str(), verdict);
}

inline std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace bench
