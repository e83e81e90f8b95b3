#include "info/info_views.h"

#include <tlhelp32.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "info/info_list.h"
#include "info/platform_facts.h"

namespace info {
namespace {

struct SnapshotCloser {
  void operator()(HANDLE snapshot) const { CloseHandle(snapshot); }
};
using UniqueSnapshot = std::unique_ptr<std::remove_pointer_t<HANDLE>, SnapshotCloser>;

}  // namespace

std::vector<ProcessFacts> RunningProcesses() {
  std::vector<ProcessFacts> processes;
  // Processes only: the heaps, threads and modules a full snapshot would
  // also walk are never shown.
  const HANDLE raw = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (raw == INVALID_HANDLE_VALUE) return processes;
  const UniqueSnapshot snapshot(raw);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;  // the platform's own size: a wrong one fails the walk
  for (BOOL more = Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry)) {
    const std::size_t length = strnlen(entry.szExeFile, sizeof entry.szExeFile);
    processes.push_back({std::string(entry.szExeFile, length), entry.th32ProcessID});
  }
  return processes;
}

void processeslisting(HWND lstProcesses) {
  RedrawPause pause(lstProcesses);
  SetColumns(lstProcesses, kProcessColumns);
  ClearRows(lstProcesses);
  const std::vector<ProcessRow> rows = ProcessRows(RunningProcesses());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string cells[] = {rows[i].name, rows[i].id};
    AddRow(lstProcesses, cells, static_cast<LPARAM>(i));  // the row's key number
  }
}

}  // namespace info
