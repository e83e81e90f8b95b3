/*
 * Builds the page catalogue once, on the first call to Pages. It walks kPageList in order, numbers
 * each page within its category, and copies the fill and apply procedure names from that
 * category's own page table, which CategoryPages selects.
 */
#include "tweaks/page_catalogue.h"

#include <iterator>

#include "tweaks/category_tables.h"

namespace tweaks {

std::span<const PageTable> CategoryPages(Category category) {
  switch (category) {
    case Category::kHardware:
      return HardwarePages();
    case Category::kNetwork:
      return NetworkPages();
    case Category::kSecurity:
      return SecurityPages();
    case Category::kSoftware:
      return SoftwarePages();
    case Category::kWindows:
      return WindowsPages();
  }
  // Reached only for a value outside the enum, and yields an empty span.
  return {};
}

const std::array<PageInfo, kPageCount>& Pages() {
  static const std::array<PageInfo, kPageCount> kPages = [] {
    std::array<PageInfo, kPageCount> pages{};
    // Holds one running counter per category, indexed by the enum value.
    int index[std::size(kCategories)] = {};
    for (std::size_t at = 0; at < kPageCount; ++at) {
      const PageListing& listing = kPageList[at];
      // The post-increment gives each page its position within its category. For example,
      // "Clients", the second kNetwork entry, gets element 1.
      const int element = index[static_cast<std::size_t>(listing.category)]++;
      pages[at] = {listing.category, element, listing.treeText, {}, {}};
      // Each category checks, while compiling, that its pages are the
      // listed ones in order; a category still to be written has none.
      const std::span<const PageTable> declared = CategoryPages(listing.category);
      // A page past the end of its category's table keeps empty fill and apply names.
      if (static_cast<std::size_t>(element) < declared.size()) {
        pages[at].fillName = declared[static_cast<std::size_t>(element)].fillName;
        pages[at].applyName = declared[static_cast<std::size_t>(element)].applyName;
      }
    }
    return pages;
  }();
  return kPages;
}

std::string_view ListArrayName(Category category) {
  switch (category) {
    case Category::kHardware:
      return "LstHome";
    case Category::kNetwork:
      return "LstNetwork";
    case Category::kSecurity:
      return "LstSecurity";
    case Category::kSoftware:
      return "LstSoftware";
    case Category::kWindows:
      return "LstWndows";
  }
  // Reached only for a value outside the enum, and yields an empty view.
  return {};
}

}  // namespace tweaks
