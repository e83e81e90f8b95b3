// What each category file declares: its pages, each with its tree node, its
// fill and apply procedures and its tweaks. A category file checks its pages
// against the page list while it compiles:
//
//   static_assert(MatchesPageList(Category::kNetwork, kNetworkPages));
//
// so a page too many or too few, a page out of place or a page whose tweak
// count differs from its rows fails the build.
#pragma once

#include <cstddef>
#include <span>

#include "tweaks/catalogue_format.h"
#include "tweaks/page_catalogue.h"

namespace tweaks {

std::span<const PageTable> HardwarePages();
std::span<const PageTable> NetworkPages();
std::span<const PageTable> SecurityPages();
std::span<const PageTable> SoftwarePages();
std::span<const PageTable> WindowsPages();

// The declared pages of one category.
std::span<const PageTable> CategoryPages(Category category);

namespace fault {
void PageCountDiffersFromPageList();
void TreeTextDiffersFromPageList();
void TweakCountDiffersFromRows();
void ProcedureNamesDoNotMatch();
}  // namespace fault

consteval bool MatchesPageList(Category category, std::span<const PageTable> pages) {
  std::size_t listed = 0;
  for (const PageListing& listing : kPageList) {
    if (listing.category != category) continue;
    if (listed >= pages.size()) fault::PageCountDiffersFromPageList();
    const PageTable& page = pages[listed++];
    if (page.treeText != listing.treeText) fault::TreeTextDiffersFromPageList();
    if (CountTweaks(page.entries) != listing.rows) fault::TweakCountDiffersFromRows();
    // "FillTcpIp" goes with "ApplyTcpIp".
    if (!page.fillName.starts_with("Fill") || !page.applyName.starts_with("Apply") ||
        page.fillName.substr(4) != page.applyName.substr(5))
      fault::ProcedureNamesDoNotMatch();
  }
  if (listed != pages.size()) fault::PageCountDiffersFromPageList();
  return true;
}

}  // namespace tweaks
