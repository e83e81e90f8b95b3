// Start-up of Dranwick.exe against two floor programs: a bare window, and a
// window that does the same platform work (common controls, tray icon, one
// raw read per tweak). For each start: the time from CreateProcessA until the
// program waits for input and its main window is visible, and the process's
// peak working set then, as Windows reports it. The three start in turns,
// after warm-up starts of each; each is closed with WM_CLOSE before the next.
//   startup_bench RUNS DRANWICK.exe BARE_WINDOW.exe SAME_WORK_WINDOW.exe
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/bench/floor_windows.h"
#include "tests/bench/qpc_clock.h"
#include "tests/bench/report.h"

namespace {

constexpr const char* kMainWindowClass = "DranwickSystem";
constexpr int kWarmUps = 2;
constexpr double kTimeout = 30;       // seconds for a program to show its window
constexpr double kTimeTarget = 1.5;    // times the bare window
constexpr double kMemoryTarget = 1.3;  // times the bare window

struct Program {
  std::string path;
  const char* windowClass;
};

// A Unix path ("/work/x") as Wine's Z: drive sees it; other paths unchanged.
std::string WindowsPath(std::string path) {
  if (!path.starts_with('/')) return path;
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The process and thread handles CreateProcessA hands out.
class StartedProcess {
 public:
  StartedProcess() = default;
  ~StartedProcess() {
    if (!info_.hProcess) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 99);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  PROCESS_INFORMATION* Info() { return &info_; }
  HANDLE Process() const { return info_.hProcess; }
  DWORD Id() const { return info_.dwProcessId; }
  bool Ended() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0; }

 private:
  PROCESS_INFORMATION info_{};
};

HWND VisibleWindow(DWORD processId, const char* windowClass) {
  for (HWND window = FindWindowExA(nullptr, nullptr, windowClass, nullptr); window;
       window = FindWindowExA(nullptr, window, windowClass, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

struct Start {
  double seconds = 0;        // to the window shown with the program idle
  double peakMegabytes = 0;  // peak working set by then
};

double PeakMegabytes(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return 0;
  return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// nullopt when the program never showed its window. Closes the program and
// waits for its end.
std::optional<Start> TimeStart(const Program& program) {
  std::string commandLine = "\"" + program.path + "\"";
  const std::string folder = FolderOf(program.path);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  StartedProcess process;
  const double start = bench::Seconds();
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, process.Info())) {
    std::printf("cannot start %s (error %lu)\n", program.path.c_str(), GetLastError());
    return std::nullopt;
  }
  WaitForInputIdle(process.Process(), static_cast<DWORD>(kTimeout * 1000));
  HWND window = nullptr;
  while (!(window = VisibleWindow(process.Id(), program.windowClass))) {
    if (process.Ended() || bench::Seconds() - start > kTimeout) {
      std::printf("%s showed no window of class %s\n", program.path.c_str(), program.windowClass);
      return std::nullopt;
    }
    Sleep(1);
  }
  const Start started{bench::Seconds() - start, PeakMegabytes(process.Process())};
  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.Process(), 10000);  // else the destructor ends it
  return started;
}

struct Samples {
  std::vector<double> seconds, megabytes;
};

void PrintRuns(const char* name, const Samples& samples) {
  std::printf("  %-17s median %7.1f ms %6.1f MB   runs (ms):", name,
              bench::Median(samples.seconds) * 1e3, bench::Median(samples.megabytes));
  for (double t : samples.seconds) std::printf(" %.0f", t * 1e3);
  std::printf("\n");
}

// "1.23 (45 ms / 67 ms)": a ratio of medians with its two sides.
std::string RatioText(double ratio, double mine, double floor, const char* format) {
  return bench::Format("%.2f", ratio) + " (" + bench::Format(format, mine) + " / " +
         bench::Format(format, floor) + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::puts("usage: startup_bench RUNS DRANWICK.exe BARE_WINDOW.exe SAME_WORK_WINDOW.exe");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  constexpr int kPrograms = 3;
  const Program programs[kPrograms] = {{WindowsPath(argv[2]), kMainWindowClass},
                                       {WindowsPath(argv[3]), bench::kBareWindowClass},
                                       {WindowsPath(argv[4]), bench::kSameWorkWindowClass}};

  // The first starts pay for the prefix and the display: untimed.
  for (int warmUp = 0; warmUp < kWarmUps; ++warmUp)
    for (const Program& program : programs)
      if (!TimeStart(program)) return 1;

  Samples samples[kPrograms];
  for (int run = 0; run < runs; ++run) {
    for (int turn = 0; turn < kPrograms; ++turn) {
      const int which = (run + turn) % kPrograms;  // who goes first rotates
      const std::optional<Start> start = TimeStart(programs[which]);
      if (!start) return 1;
      samples[which].seconds.push_back(start->seconds);
      samples[which].megabytes.push_back(start->peakMegabytes);
    }
  }

  std::printf(
      "Start-up to the window shown and idle, and peak working set then; %d runs each in "
      "turns, after %d warm-up starts each:\n",
      runs, kWarmUps);
  const char* names[kPrograms] = {"Dranwick.exe", "bare window", "same-work window"};
  for (int which = 0; which < kPrograms; ++which) PrintRuns(names[which], samples[which]);

  const char* benchmark = "3 start-up (Wine, Xvfb)";
  const double time[kPrograms] = {bench::Median(samples[0].seconds),
                                  bench::Median(samples[1].seconds),
                                  bench::Median(samples[2].seconds)};
  const double memory[kPrograms] = {bench::Median(samples[0].megabytes),
                                    bench::Median(samples[1].megabytes),
                                    bench::Median(samples[2].megabytes)};
  const double timeRatio = time[0] / time[1];
  const double memoryRatio = memory[0] / memory[1];
  bench::Summary(benchmark, "time, Dranwick / bare window",
                 RatioText(timeRatio, time[0] * 1e3, time[1] * 1e3, "%.0f ms"),
                 bench::Format("<= %.1f", kTimeTarget), timeRatio <= kTimeTarget);
  bench::Summary(benchmark, "time, Dranwick / same-work window",
                 RatioText(time[0] / time[2], time[0] * 1e3, time[2] * 1e3, "%.0f ms"));
  bench::Summary(benchmark, "time, same-work / bare window",
                 RatioText(time[2] / time[1], time[2] * 1e3, time[1] * 1e3, "%.0f ms"));
  bench::Summary(benchmark, "peak working set, Dranwick / bare window",
                 RatioText(memoryRatio, memory[0], memory[1], "%.1f MB"),
                 bench::Format("<= %.1f", kMemoryTarget), memoryRatio <= kMemoryTarget);
  bench::Summary(benchmark, "peak working set, Dranwick / same-work window",
                 RatioText(memory[0] / memory[2], memory[0], memory[2], "%.1f MB"));
  bench::Summary(benchmark, "peak working set, same-work / bare window",
                 RatioText(memory[2] / memory[1], memory[2], memory[1], "%.1f MB"));
  return 0;
}
