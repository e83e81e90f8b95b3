// The tweak catalogue: every page's tweaks in catalogue order, indexed from
// the constant tables of the category files.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "tweaks/catalogue_format.h"
#include "tweaks/page_catalogue.h"

namespace tweaks {

// A branch's operations as they stand in their page's table.
class OperationList {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Operation;
    using difference_type = std::ptrdiff_t;
    using pointer = const Operation*;
    using reference = const Operation&;

    Iterator() = default;
    explicit Iterator(const Entry* at) : at_(at) {}
    const Operation& operator*() const { return std::get<Operation>(*at_); }
    const Operation* operator->() const { return &**this; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    const Entry* at_ = nullptr;
  };

  OperationList() = default;
  explicit OperationList(std::span<const Entry> entries) : entries_(entries) {}

  Iterator begin() const { return Iterator(entries_.data()); }
  Iterator end() const { return Iterator(entries_.data() + entries_.size()); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Operation& operator[](std::size_t at) const { return std::get<Operation>(entries_[at]); }

 private:
  std::span<const Entry> entries_;
};

struct TweakSpec {
  std::string_view name;
  std::string_view caption;
  std::string_view osLabel;
  ReadSide read;
  OperationList on;
  OperationList off;
};

// The entries of each page, in catalogue order; a category not yet written
// has empty pages.
const std::array<PageEntries, kPageCount>& PageTables();

class Catalogue {
 public:
  // Indexes tables that are well formed; the category files' tables are
  // checked while they compile (see catalogue_format.h).
  explicit Catalogue(const std::array<PageEntries, kPageCount>& tables);

  const std::vector<TweakSpec>& Page(std::size_t page) const { return pages_[page]; }
  std::size_t TweakCount() const;

 private:
  std::array<std::vector<TweakSpec>, kPageCount> pages_;
};

// Indexes one well-formed page's tweaks.
std::vector<TweakSpec> IndexPage(PageEntries entries);

// The program's catalogue, indexed once.
const Catalogue& TheCatalogue();

}  // namespace tweaks
