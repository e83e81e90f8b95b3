/*
 * Applies each visible page through the shared procedure and gathers every refused row into one
 * notice.
 */
#include "shell/apply_command.h"

#include <vector>

#include "tweaks/page_catalogue.h"
#include "tweaks/page_procedures.h"

namespace shell {

ApplyNotice ApplyVisiblePages(const std::function<bool(std::size_t)>& visible,
                              const std::function<const tweaks::PageModel&(std::size_t)>& model,
                              tweaks::Procedure& procedure, Elevation elevation) {
  std::vector<tweaks::RefusedRow> refused;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    if (!visible(page)) continue;
    const std::vector<tweaks::RefusedRow> rows = tweaks::ApplyPage(model(page), procedure);
    // Rows keep page order, then the order in which each page reported them.
    refused.insert(refused.end(), rows.begin(), rows.end());
  }
  return ComposeApplyNotice(refused, elevation);
}

}  // namespace shell
