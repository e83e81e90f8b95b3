#include "refresh/page_states.h"

#include <algorithm>

#include "tweaks/page_catalogue.h"

namespace refresh {
namespace {

// Ticks every row of the category's pages whose own tweak reads on.
void ReadCategories(const PageAccess& pages, tweaks::Procedure& procedure,
                    std::initializer_list<tweaks::Category> categories) {
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    const tweaks::Category category = tweaks::Pages()[page].category;
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) continue;
    for (tweaks::PageRow& row : pages(page).rows)
      if (row.tweak) row.ticked = procedure.Read(*row.tweak);
  }
}

}  // namespace

void ReadPageStates(const PageAccess& pages, tweaks::Procedure& procedure) {
  ReadCategories(
      pages, procedure,
      {tweaks::Category::kHardware, tweaks::Category::kNetwork, tweaks::Category::kSecurity});
  ReadSoftwareStates(pages, procedure);
  ReadWindowsStates(pages, procedure);
}

void ReadSoftwareStates(const PageAccess& pages, tweaks::Procedure& procedure) {
  ReadCategories(pages, procedure, {tweaks::Category::kSoftware});
}

void ReadWindowsStates(const PageAccess& pages, tweaks::Procedure& procedure) {
  ReadCategories(pages, procedure, {tweaks::Category::kWindows});
}

}  // namespace refresh
