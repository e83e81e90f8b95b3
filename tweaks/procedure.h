// The tweak class: one generic read side and one generic write side that
// carry out any tweak of the catalogue through the registry wrapper.
#pragma once

#include <optional>
#include <string>

#include "services/cls_registry.h"
#include "services/key_cache.h"
#include "tweaks/catalogue.h"

namespace tweaks {

// What a write side did: which kinds of refusal its operations met. A
// deletion of something already absent counts as done.
struct WriteOutcome {
  // The registry refused an operation: the user lacks the rights to it.
  bool rightsRefused = false;
  // A key to delete stays because it holds subkeys, whatever the user's rights.
  bool subkeysKept = false;
  // A number beyond the signed 32-bit range: it and the rest of the list were not written.
  bool outOfRange = false;

  bool Complete() const { return !rightsRefused && !subkeysKept && !outOfRange; }
  bool operator==(const WriteOutcome&) const = default;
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
  // number ends the list there. Answers why operations were refused.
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
