// Start-up of Dranwick.exe against a program that only shows one window: from
// CreateProcessA until the program waits for input and its main window is
// visible. The two start in turns, after warm-up starts of each; each is
// closed with WM_CLOSE before the next starts.
//   startup_bench RUNS DRANWICK.exe BARE_WINDOW.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/bench/bare_window.h"
#include "tests/bench/qpc_clock.h"
#include "tests/bench/report.h"

namespace {

constexpr const char* kMainWindowClass = "DranwickSystem";
constexpr int kWarmUps = 2;
constexpr double kTimeout = 30;       // seconds for a program to show its window
constexpr double kRatioTarget = 1.5;  // times the bare window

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

// Seconds from the start to the window shown with the program idle; nullopt
// when it never showed. Closes the program and waits for its end.
std::optional<double> TimeStart(const Program& program) {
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
  const double shown = bench::Seconds() - start;
  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(process.Process(), 10000);  // else the destructor ends it
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::puts("usage: startup_bench RUNS DRANWICK.exe BARE_WINDOW.exe");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const Program programs[2] = {{WindowsPath(argv[2]), kMainWindowClass},
                               {WindowsPath(argv[3]), bench::kBareWindowClass}};

  // The first starts pay for the prefix and the display: untimed.
  for (int warmUp = 0; warmUp < kWarmUps; ++warmUp)
    for (const Program& program : programs)
      if (!TimeStart(program)) return 1;

  std::vector<double> times[2];
  for (int run = 0; run < runs; ++run) {
    for (int turn = 0; turn < 2; ++turn) {
      const int which = (run + turn) % 2;  // who goes first alternates
      const std::optional<double> seconds = TimeStart(programs[which]);
      if (!seconds) return 1;
      times[which].push_back(*seconds);
    }
  }

  std::printf(
      "Start-up to the window shown and idle, %d runs each in turns, after %d warm-up "
      "starts each:\n",
      runs, kWarmUps);
  const char* names[2] = {"Dranwick.exe", "bare window"};
  for (int which = 0; which < 2; ++which) {
    std::printf("  %-14s median %7.1f ms  runs:", names[which], bench::Median(times[which]) * 1e3);
    for (double t : times[which]) std::printf(" %.0f", t * 1e3);
    std::printf("\n");
  }
  const double dranwick = bench::Median(times[0]);
  const double bare = bench::Median(times[1]);
  const double ratio = dranwick / bare;
  std::printf("  ratio %.2f (target at most %.1f)\n", ratio, kRatioTarget);
  bench::Summary("3 start-up (Wine, Xvfb)", "Dranwick / bare window",
                 bench::Format("%.2f", ratio) + " (" + bench::Format("%.0f ms", dranwick * 1e3) +
                     " / " + bench::Format("%.0f ms", bare * 1e3) + ")",
                 bench::Format("<= %.1f", kRatioTarget), ratio <= kRatioTarget);
  return 0;
}
