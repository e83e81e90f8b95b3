#include "shell/apply_notice.h"

namespace shell {

ApplyNotice ComposeApplyNotice(const std::vector<std::string>& failedRows) {
  if (failedRows.empty()) return {kApplyNotice, false};
  std::string text = "These rows were not fully applied:\r\n\r\n";
  for (const std::string& caption : failedRows) text += "    " + caption + "\r\n";
  text += "\r\nChanging them may need administrator rights.\r\n\r\n";
  text += kApplyNotice;
  return {text, true};
}

}  // namespace shell
