/*
 * Builds a page's rows from the catalogue and writes them back through a Procedure; ApplyPage has
 * nothing to write until FillPage has filled the model, and it skips rows without a tweak.
 */
#include "tweaks/page_procedures.h"

#include "tweaks/catalogue.h"

namespace tweaks {

void FillPage(std::size_t page, PageModel& model) {
  for (const TweakSpec& tweak : TheCatalogue().Page(page))
    model.rows.push_back({std::string(tweak.caption), std::string(tweak.osLabel), false, &tweak});
}

std::vector<RefusedRow> ApplyPage(const PageModel& model, Procedure& procedure) {
  std::vector<RefusedRow> notApplied;
  for (const PageRow& row : model.rows) {
    if (!row.tweak) continue;
    const WriteOutcome outcome = procedure.Write(*row.tweak, row.ticked);
    if (!outcome.Complete()) notApplied.push_back({row.caption, outcome});
  }
  return notApplied;
}

}  // namespace tweaks
