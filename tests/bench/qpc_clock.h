// Wall-clock time from the performance counter, for the programs that run
// under Wine (Google Benchmark is not built for Windows here).
#pragma once

#include <windows.h>

#include <utility>

namespace bench {

inline double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

template <typename Work>
double TimeOf(Work&& work) {
  const double start = Seconds();
  std::forward<Work>(work)();
  return Seconds() - start;
}

}  // namespace bench
