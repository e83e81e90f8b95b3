/*
 * Carries out tweaks against the registry through a wrapper that Registry() builds on first need.
 * Read compares what the tweak's key or value holds now with its on text. Write runs the on or off
 * operation list and folds each refusal into one WriteOutcome.
 */
#include "tweaks/procedure.h"

namespace tweaks {
namespace {

reg::RegData DataOf(const Data& data) {
  if (data.isNumber) return reg::RegData(data.number);
  return reg::RegData(data.text);
}

// A deletion whose target is already gone answers kFileNotFound and counts as done, so unticking
// something never set is still complete; any other non-success status is a refusal.
bool Refused(const reg::RegResult& result, bool deletion) {
  if (deletion && result.status == reg::status::kFileNotFound) return false;  // already absent
  return result.status != reg::status::kSuccess;
}

}  // namespace

// Built on the first call and reused after; the Procedure owns it.
reg::clsRegistry& Procedure::Registry() {
  if (!registry_) registry_.emplace(api_);
  return *registry_;
}

bool Procedure::Read(const TweakSpec& tweak, reg::KeyCache* keys) {
  const ReadSide& read = tweak.read;
  if (read.keyExists) {
    const bool exists = keys ? keys->Find(read.key->hive, read.key->path) != nullptr
                             : Registry().KeyExits(read.key->hive, std::string(read.key->path));
    // Key presence becomes the text "True" or "False", so it can be matched against onText, or
    // against alsoOnText when that is set.
    const std::string_view answer = exists ? "True" : "False";
    return answer == read.onText || (!read.alsoOnText.empty() && answer == read.alsoOnText);
  }
  const std::string valueName(read.valueName);
  lastValue_ = keys ? Registry().ValueText(keys->Find(read.key->hive, read.key->path), read.type,
                                           valueName)
                    : Registry().GetValue(read.key->hive, std::string(read.key->path), read.type,
                                          valueName);
  // Exact, case-sensitive comparison: any text but the on text reads as off.
  return lastValue_ == read.onText;
}

WriteOutcome Procedure::Write(const TweakSpec& tweak, bool on) {
  WriteOutcome outcome;
  for (const Operation& op : on ? tweak.on : tweak.off) {
    const std::string path(op.key->path);
    reg::RegResult result;
    bool deletion = false;
    switch (op.kind) {
      case OperationKind::kSet:
        result = Registry().SetValue(op.key->hive, path, op.type, std::string(op.valueName),
                                     DataOf(op.data));
        break;
      case OperationKind::kDeleteValue:
        result = Registry().DeleteValue(op.key->hive, path, std::string(op.valueName));
        deletion = true;
        break;
      case OperationKind::kDeleteKey:
        result = Registry().DeleteKey(op.key->hive, path);
        deletion = true;
        break;
      case OperationKind::kCreateKey:
        result = Registry().CreateKey(op.key->hive, path);
        break;
    }
    if (result.overflow) {
      outcome.outOfRange = true;
      break;  // the rest of this tweak's list does not run
    }
    if (!Refused(result, deletion)) continue;
    // The platform refuses to delete a key that holds subkeys with the same
    // answer as it gives for missing rights: look which it was.
    if (op.kind == OperationKind::kDeleteKey && result.status == reg::status::kAccessDenied &&
        Registry().HoldsSubkeys(op.key->hive, path))
      outcome.subkeysKept = true;
    else
      outcome.rightsRefused = true;
  }
  return outcome;
}

}  // namespace tweaks
