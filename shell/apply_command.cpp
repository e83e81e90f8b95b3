#include "shell/apply_command.h"

#include <string>
#include <vector>

#include "tweaks/page_catalogue.h"
#include "tweaks/page_procedures.h"

namespace shell {

ApplyNotice ApplyVisiblePages(const std::function<bool(std::size_t)>& visible,
                              const std::function<const tweaks::PageModel&(std::size_t)>& model,
                              tweaks::Procedure& procedure) {
  std::vector<std::string> failedRows;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    if (!visible(page)) continue;
    const std::vector<std::string> failed = tweaks::ApplyPage(model(page), procedure);
    failedRows.insert(failedRows.end(), failed.begin(), failed.end());
  }
  return ComposeApplyNotice(failedRows);
}

}  // namespace shell
