#include "refresh/page_states.h"

#include <algorithm>

#include "tweaks/page_catalogue.h"

namespace refresh {
namespace {

// Ticks every row of the category's pages whose own tweak reads on.
void ReadCategories(const PageAccess& pages, tweaks::Procedure& procedure, reg::KeyCache& keys,
                    std::initializer_list<tweaks::Category> categories) {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    const tweaks::Category category = tweaks::Pages()[page].category;
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) continue;
    for (tweaks::PageRow& row : pages(page).rows)
      if (row.tweak) row.ticked = procedure.Read(*row.tweak, &keys);
  }
}

}  // namespace

void ReadPageStates(const PageAccess& pages, tweaks::Procedure& procedure) {
  // Many tweaks read values of one key, and many keys are absent: the walk
  // opens each key once and remembers the ones that do not open.
  reg::KeyCache keys(procedure.Api());
  ReadCategories(
      pages, procedure, keys,
      {tweaks::Category::kHardware, tweaks::Category::kNetwork, tweaks::Category::kSecurity});
  ReadSoftwareStates(pages, procedure, keys);
  ReadWindowsStates(pages, procedure, keys);
}

void ReadSoftwareStates(const PageAccess& pages, tweaks::Procedure& procedure,
                        reg::KeyCache& keys) {
  ReadCategories(pages, procedure, keys, {tweaks::Category::kSoftware});
}

void ReadWindowsStates(const PageAccess& pages, tweaks::Procedure& procedure,
                       reg::KeyCache& keys) {
  ReadCategories(pages, procedure, keys, {tweaks::Category::kWindows});
}

}  // namespace refresh
