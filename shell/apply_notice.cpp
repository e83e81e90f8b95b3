/*
 * Turns refused rows into the text shown after Apply, grouping the rows by cause in the order
 * kCauses lists them.
 */
#include "shell/apply_notice.h"

namespace shell {
namespace {

// A kind of refusal: what it means to the user, then the rows it met.
struct Cause {
  // Member pointer to the WriteOutcome flag that puts a row under this cause.
  bool tweaks::WriteOutcome::*met;
  const char* heading;
  const char* elevatedHeading = nullptr;  // when it means otherwise to an elevated program
};

constexpr Cause kCauses[] = {
    {&tweaks::WriteOutcome::rightsRefused,
     "Refused by the registry; changing them may need administrator rights:",
     "Refused by the registry, also to an administrator (Windows protects these keys):"},
    {&tweaks::WriteOutcome::subkeysKept,
     "A key they delete still holds subkeys; Windows keeps such a key, also for an "
     "administrator:"},
    {&tweaks::WriteOutcome::outOfRange,
     "A number they write is out of range for a DWORD value; it was not written:"},
};

}  // namespace

ApplyNotice ComposeApplyNotice(const std::vector<tweaks::RefusedRow>& refused,
                               Elevation elevation) {
  // With nothing refused, the notice is the plain text and the flag is false.
  if (refused.empty()) return {kApplyNotice, false};
  std::string text = "These rows were not fully applied:\r\n\r\n";
  for (const Cause& cause : kCauses) {
    std::string rows;
    for (const tweaks::RefusedRow& row : refused)
      if (row.outcome.*cause.met) rows += "    " + row.caption + "\r\n";
    if (rows.empty()) continue;
    // Only the rights cause has an elevated heading; the others read the same either way.
    const char* heading = elevation == Elevation::kElevated && cause.elevatedHeading != nullptr
                              ? cause.elevatedHeading
                              : cause.heading;
    text += std::string(heading) + "\r\n" + rows + "\r\n";
  }
  text += kApplyNotice;
  return {text, true};
}

}  // namespace shell
