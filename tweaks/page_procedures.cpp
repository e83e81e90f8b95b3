#include "tweaks/page_procedures.h"

namespace tweaks {

// No category's tweaks are in the catalogue yet: every page is empty.
void FillPage(std::size_t, PageModel&) {}

std::vector<std::string> ApplyPage(std::size_t, const PageModel&) { return {}; }

}  // namespace tweaks
