// Filling and applying a page: the rows of its tweaks, and the writes that
// switch each tweak to its row's tick.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tweaks/page_model.h"
#include "tweaks/procedure.h"

namespace tweaks {

// A row whose tweak was not fully applied, and why.
struct RefusedRow {
  std::string caption;
  WriteOutcome outcome;

  bool operator==(const RefusedRow&) const = default;
};

// Appends the page's rows in the page's tweak order, all unticked.
void FillPage(std::size_t page, PageModel& model);

// Writes every tweak of the page from its row's tick, in row order, ticked and
// unticked alike; answers the rows not fully applied, in row order.
std::vector<RefusedRow> ApplyPage(const PageModel& model, Procedure& procedure);

}  // namespace tweaks
