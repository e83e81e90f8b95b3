// What the catalogue's rules say of a tweak, for tests that walk it whole.
#pragma once

#include "tweaks/catalogue.h"

namespace testsupport {

// Whether a tweak reads on while its value or key is absent: a missing DWORD
// reads "0", a missing text the empty text, and a key-exists read answers
// "False" for an absent key.
inline bool OnWhileAbsent(const tweaks::TweakSpec& tweak) {
  const tweaks::ReadSide& read = tweak.read;
  if (read.keyExists) return read.onText == "False" || read.alsoOnText == "False";
  return read.type == reg::type::kDword ? read.onText == "0" : read.onText.empty();
}

}  // namespace testsupport
