// The tweak catalogue: every page's tweaks in catalogue order, indexed from
// the constant tables of the category files.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "tweaks/catalogue_format.h"
#include "tweaks/page_catalogue.h"

namespace tweaks {

struct ReadSideSpec {
  bool keyExists = false;
  const Key* key = nullptr;
  std::string_view valueName;
  reg::ValueType type = 0;
  std::string_view onText;
  std::string_view alsoOnText;  // a second accepted text; empty when none
};

struct TweakSpec {
  std::string_view name;
  std::string_view caption;
  std::string_view osLabel;
  ReadSideSpec read;
  std::span<const Entry> on;  // operations only
  std::span<const Entry> off;
};

// The entries of each page, in catalogue order; a category not yet written
// has empty pages.
const std::array<PageEntries, kPageCount>& PageTables();

class Catalogue {
 public:
  // Indexes the tables; answers the first malformed place it meets in `error`.
  explicit Catalogue(const std::array<PageEntries, kPageCount>& tables);

  const std::vector<TweakSpec>& Page(std::size_t page) const { return pages_[page]; }
  std::size_t TweakCount() const;
  const std::string& Error() const { return error_; }

 private:
  std::array<std::vector<TweakSpec>, kPageCount> pages_;
  std::string error_;
};

// The program's catalogue, indexed once.
const Catalogue& TheCatalogue();

}  // namespace tweaks
