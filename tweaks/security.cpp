// The Security category: its pages in catalogue order. Its tweaks are not in the
// catalogue yet, so it declares no pages.
#include "tweaks/category_tables.h"

namespace tweaks {

std::span<const PageTable> SecurityPages() { return {}; }

}  // namespace tweaks
