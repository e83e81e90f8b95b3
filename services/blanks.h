// Trimming the blanks around a text, where the program trims; tabs and other
// white space stay, as the texts it trims never carry them on purpose.
#pragma once

#include <string_view>

namespace strings {

inline std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace strings
