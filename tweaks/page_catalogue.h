// The 75 tweak pages in catalogue order: the order in which they are filled
// at start-up, walked by Apply and read by the state refresh.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tweaks {

enum class Category { kHardware, kNetwork, kSecurity, kSoftware, kWindows };

struct PageInfo {
  Category category;
  int index;                   // the element of the category's list array
  std::string_view treeText;   // the tree node that shows the page
  std::string_view fillName;   // the page's fill procedure
  std::string_view applyName;  // the page's apply procedure
};

inline constexpr std::size_t kPageCount = 75;

const std::array<PageInfo, kPageCount>& Pages();

// The name of a category's list array: "LstHome", "LstNetwork", ...
std::string_view ListArrayName(Category category);

}  // namespace tweaks
