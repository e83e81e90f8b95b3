// Filling and applying a page: the rows of its tweaks, and the writes that
// switch each tweak to its row's tick.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tweaks/page_model.h"

namespace tweaks {

// Appends the page's rows in the page's tweak order.
void FillPage(std::size_t page, PageModel& model);

// Writes every tweak of the page from its row's tick; answers the captions of
// the rows whose writes were not all carried out.
std::vector<std::string> ApplyPage(std::size_t page, const PageModel& model);

}  // namespace tweaks
