// The Windows category: its pages in catalogue order. Its tweaks are not in the
// catalogue yet, so its pages are empty.
#include "tweaks/category_tables.h"

namespace tweaks {

std::span<const PageEntries> WindowsPages() { return {}; }

}  // namespace tweaks
