// What the portable core makes of an acceptance pass: the same pages applied
// in the same order, every row ticked or every row unticked, to an in-memory
// copy of the part of the prefix's registry the catalogue touches; and, for
// each row that reads unlike its tick afterwards, why.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "e2e/registry_snapshot.h"
#include "services/registry_api.h"
#include "tweaks/page_catalogue.h"

namespace e2e {

// Whether each tweak reads on, page by page in row order.
using Reads = std::vector<std::vector<bool>>;
Reads ReadAll(reg::RegistryApi& registry);

// The rows whose read differs between the real registry and a copy made from
// `snapshot`, each with both reads; empty when the copy reads as the registry does.
std::vector<std::string> CopyReadsUnlike(const RegistrySnapshot& snapshot, reg::RegistryApi& real);

struct ExpectedPass {
  Reads reads;  // after the pass
  // Whether each page's Apply names rows it could not apply.
  std::array<bool, tweaks::kPageCount> warns{};
  // The rows that read unlike the pass's tick afterwards, each with its cause.
  std::vector<std::string> unlike;
};

// Applies page after page, as Apply does with one page shown, to a copy made from `start`.
ExpectedPass ExpectPass(const RegistrySnapshot& start, bool ticked);

}  // namespace e2e
