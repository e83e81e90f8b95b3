/*
 * Turns process facts into view rows, each keyed "first" plus its zero-based position and holding
 * the name and decimal ID.
 */
#include "info/processes.h"

namespace info {

std::vector<ProcessRow> ProcessRows(const std::vector<ProcessFacts>& processes) {
  std::vector<ProcessRow> rows;
  rows.reserve(processes.size());
  for (const ProcessFacts& process : processes)
    rows.push_back(
        {"first" + std::to_string(rows.size()), process.exeName, std::to_string(process.id)});
  return rows;
}

}  // namespace info
