#include "tweaks/page_procedures.h"

#include "tweaks/catalogue.h"

namespace tweaks {

void FillPage(std::size_t page, PageModel& model) {
  for (const TweakSpec& tweak : TheCatalogue().Page(page))
    model.rows.push_back({std::string(tweak.caption), std::string(tweak.osLabel), false, &tweak});
}

std::vector<std::string> ApplyPage(const PageModel& model, Procedure& procedure) {
  std::vector<std::string> notApplied;
  for (const PageRow& row : model.rows) {
    if (!row.tweak) continue;
    if (!procedure.Write(*row.tweak, row.ticked).complete) notApplied.push_back(row.caption);
  }
  return notApplied;
}

}  // namespace tweaks
