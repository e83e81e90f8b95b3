// What Apply does, apart from the window: every page that shows has its
// tweaks written from its rows' ticks, and the notice tells how that went.
#pragma once

#include <cstddef>
#include <functional>

#include "shell/apply_notice.h"
#include "tweaks/page_model.h"
#include "tweaks/procedure.h"

namespace shell {

// Walks the pages in catalogue order and applies each one `visible` answers
// true for (one at most while the window keeps a single page on screen; none
// while an information view shows); answers the notice naming the rows whose
// writes were refused, with why, as it reads to a program run with `elevation`.
ApplyNotice ApplyVisiblePages(const std::function<bool(std::size_t)>& visible,
                              const std::function<const tweaks::PageModel&(std::size_t)>& model,
                              tweaks::Procedure& procedure, Elevation elevation);

}  // namespace shell
