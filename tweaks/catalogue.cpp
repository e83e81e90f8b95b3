/*
 * Turns each category's constant page tables into per-page lists of tweaks. PageTables maps every
 * page of the page list, in catalogue order, to the entries its category declares, and leaves a
 * page its category does not declare empty. IndexPage slices one page into TweakSpecs whose on and
 * off lists are spans into the constant table. TheCatalogue builds all pages once, on its first
 * call.
 */
#include "tweaks/catalogue.h"

#include "tweaks/category_tables.h"

namespace tweaks {

const std::array<PageEntries, kPageCount>& PageTables() {
  static const std::array<PageEntries, kPageCount> kTables = [] {
    std::array<PageEntries, kPageCount> tables{};
    for (std::size_t page = 0; page < kPageCount; ++page) {
      const PageInfo& info = Pages()[page];
      const std::span<const PageTable> declared = CategoryPages(info.category);
      const auto element = static_cast<std::size_t>(info.index);
      // A page whose index lies past its category's declared pages keeps an empty span and indexes
      // to no tweaks.
      if (element < declared.size()) tables[page] = declared[element].entries;
    }
    return tables;
  }();
  return kTables;
}

namespace {

// The run of operations that starts at `at`; moves `at` past it.
OperationList Operations(PageEntries entries, std::size_t& at) {
  const std::size_t first = at;
  while (at < entries.size() && std::holds_alternative<Operation>(entries[at])) ++at;
  // The span views the constant table, so an OperationList stays valid for the program's life.
  return OperationList(entries.subspan(first, at - first));
}

}  // namespace

std::vector<TweakSpec> IndexPage(PageEntries entries) {
  std::vector<TweakSpec> tweaks;
  std::size_t at = 0;
  // A well-formed tweak is at least heading, read, On and Off. With the test's "Verb" tweak, On is
  // at 2 and its operations are entries 3 to 5. Off is at 6, its operations are 7 and 8, and the
  // next heading is at 9.
  while (at + 2 < entries.size()) {
    const Heading& heading = std::get<Heading>(entries[at]);
    TweakSpec tweak{heading.name, heading.caption, heading.osLabel,
                    std::get<ReadSide>(entries[at + 1]), {}, {}};
    at += 3;  // past the heading, the read and On
    tweak.on = Operations(entries, at);
    ++at;  // past Off
    tweak.off = Operations(entries, at);
    tweaks.push_back(tweak);
  }
  return tweaks;
}

Catalogue::Catalogue(const std::array<PageEntries, kPageCount>& tables) {
  for (std::size_t page = 0; page < kPageCount; ++page) pages_[page] = IndexPage(tables[page]);
}

std::size_t Catalogue::TweakCount() const {
  std::size_t count = 0;
  for (const auto& page : pages_) count += page.size();
  return count;
}

const Catalogue& TheCatalogue() {
  static const Catalogue kCatalogue(PageTables());
  return kCatalogue;
}

}  // namespace tweaks
