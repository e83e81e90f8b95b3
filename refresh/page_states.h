// The start-up refresh: every row shows whether its tweak is on in the
// registry now. Runs once, right after the pages are filled; Apply never
// reads back, so afterwards the ticks carry the user's marks.
#pragma once

#include <cstddef>
#include <functional>

#include "tweaks/page_model.h"
#include "tweaks/procedure.h"

namespace refresh {

// The model of page `page` in catalogue order.
using PageAccess = std::function<tweaks::PageModel&(std::size_t page)>;

// The Hardware, Network and Security pages, then the Software and the Windows
// pages, in one walk that opens each key once.
void ReadPageStates(const PageAccess& pages, tweaks::Procedure& procedure);
void ReadSoftwareStates(const PageAccess& pages, tweaks::Procedure& procedure, reg::KeyCache& keys);
void ReadWindowsStates(const PageAccess& pages, tweaks::Procedure& procedure, reg::KeyCache& keys);

}  // namespace refresh
