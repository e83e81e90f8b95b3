// The page tables of each category, in page order; each lives in its own file.
#pragma once

#include <span>

#include "tweaks/catalogue_format.h"

namespace tweaks {

std::span<const PageEntries> HardwarePages();
std::span<const PageEntries> NetworkPages();
std::span<const PageEntries> SecurityPages();
std::span<const PageEntries> SoftwarePages();
std::span<const PageEntries> WindowsPages();

}  // namespace tweaks
