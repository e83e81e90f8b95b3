#include "info/info_views.h"

#include <tlhelp32.h>

#include <cstring>

#include "info/info_list.h"
#include "info/platform_facts.h"
#include "services/win32_handles.h"

namespace info {

std::vector<ProcessFacts> RunningProcesses() {
  std::vector<ProcessFacts> processes;
  // Processes only: the heaps, threads and modules a full snapshot would
  // also walk are never shown.
  const win32::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return processes;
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
