// The tweak class: one generic read side and one generic write side that
// carry out any tweak of the catalogue through the registry wrapper.
#pragma once

#include <optional>
#include <string>

#include "services/cls_registry.h"
#include "services/key_cache.h"
#include "tweaks/catalogue.h"

namespace tweaks {

// What a write side did: whether every operation of its list went through.
// A deletion of something already absent counts as done; a refused write, a
// refused creation or an out-of-range number does not.
struct WriteOutcome {
  bool complete = true;
};

class Procedure {
 public:
  explicit Procedure(reg::RegistryApi& api) : api_(api) {}

  // The read side: whether the tweak is on in the registry now. With `keys`,
  // the tweak's key is taken from the walk's open keys instead of being
  // opened for this read alone; the value read and the comparison are the same.
  bool Read(const TweakSpec& tweak, reg::KeyCache* keys = nullptr);
  // The write side: runs the on list when `on`, else the off list, every
  // operation in order whatever the earlier ones answered; an out-of-range
  // number ends the list there.
  WriteOutcome Write(const TweakSpec& tweak, bool on);

  reg::RegistryApi& Api() { return api_; }

  // The text the last value read fetched.
  const std::string& LastValue() const { return lastValue_; }

 private:
  reg::clsRegistry& Registry();

  reg::RegistryApi& api_;
  std::optional<reg::clsRegistry> registry_;  // made on first use
  std::string lastValue_;
};

}  // namespace tweaks
