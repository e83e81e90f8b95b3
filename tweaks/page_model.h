// What a page shows: its rows, each a tweak's caption, its operating-system
// label and the user's tick. Filled once at start-up; the list views that show
// pages are built from it when a page is first shown.
#pragma once

#include <string>
#include <vector>

namespace tweaks {

struct TweakSpec;

struct PageRow {
  std::string caption;
  std::string osLabel;
  bool ticked = false;
  // The row's own tweak: a row is tied to it, never to a position in a list.
  const TweakSpec* tweak = nullptr;
};

struct PageModel {
  std::vector<PageRow> rows;
};

}  // namespace tweaks
