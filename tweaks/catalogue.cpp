#include "tweaks/catalogue.h"

#include <string>

#include "tweaks/category_tables.h"

namespace tweaks {

const std::array<PageEntries, kPageCount>& PageTables() {
  static const std::array<PageEntries, kPageCount> kTables = [] {
    std::array<PageEntries, kPageCount> tables{};
    std::size_t at = 0;
    for (const std::span<const PageEntries> category :
         {HardwarePages(), NetworkPages(), SecurityPages(), SoftwarePages(), WindowsPages()})
      for (const PageEntries& page : category)
        if (at < tables.size()) tables[at++] = page;
    return tables;
  }();
  return kTables;
}

namespace {

bool IsOperation(EntryKind kind) {
  return kind == EntryKind::kSet || kind == EntryKind::kDeleteValue ||
         kind == EntryKind::kDeleteKey || kind == EntryKind::kCreateKey;
}

// The run of operations that starts at `at`; moves `at` past it.
std::span<const Entry> Operations(PageEntries entries, std::size_t& at) {
  const std::size_t first = at;
  while (at < entries.size() && IsOperation(entries[at].kind)) ++at;
  return entries.subspan(first, at - first);
}

}  // namespace

Catalogue::Catalogue(const std::array<PageEntries, kPageCount>& tables) {
  for (std::size_t page = 0; page < kPageCount && error_.empty(); ++page) {
    const PageEntries entries = tables[page];
    std::size_t at = 0;
    while (at < entries.size()) {
      const std::string where =
          std::string(Pages()[page].treeText) + ", entry " + std::to_string(at) + ": ";
      if (entries[at].kind != EntryKind::kTweak || at + 2 >= entries.size()) {
        error_ = where + "a tweak's heading was expected";
        break;
      }
      TweakSpec tweak{entries[at].first, entries[at].second, entries[at].third, {}, {}, {}};
      const Entry& read = entries[at + 1];
      if (read.kind == EntryKind::kReadValue)
        tweak.read = {false, read.key, read.first, read.type, read.second, {}};
      else if (read.kind == EntryKind::kReadKeyExists)
        tweak.read = {true, read.key, {}, 0, read.second, read.third};
      else {
        error_ = where + "a read side was expected";
        break;
      }
      at += 2;
      if (entries[at].kind != EntryKind::kOn) {
        error_ = where + "the on list was expected";
        break;
      }
      tweak.on = Operations(entries, ++at);
      if (at >= entries.size() || entries[at].kind != EntryKind::kOff) {
        error_ = where + "the off list was expected";
        break;
      }
      tweak.off = Operations(entries, ++at);
      pages_[page].push_back(tweak);
    }
  }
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
