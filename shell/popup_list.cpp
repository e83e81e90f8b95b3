/*
 * Parses a comma-separated popup list into numbered entries, and stores and looks up captions by
 * id.
 */
#include "shell/popup_list.h"

#include "services/blanks.h"

namespace shell {

namespace {

bool InRange(int id) { return id >= 0 && id < PopupCaptions::kSlots; }

}  // namespace

// Ids count every piece, empty ones included, so "A,,B" yields ids 1 and 3. The tray list numbers
// "Show Application" 1 through "Exit" 5. A blank list gives no result, and "-" marks a separator.
std::optional<std::vector<PopupEntry>> ParsePopupList(std::string_view list) {
  if (strings::TrimBlanks(list).empty()) return std::nullopt;
  std::vector<PopupEntry> entries;
  int id = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view piece = strings::TrimBlanks(
        list.substr(start, comma == std::string_view::npos ? list.npos : comma - start));
    ++id;
    if (!piece.empty()) entries.push_back({id, std::string(piece), piece == "-"});
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return entries;
}

bool PopupCaptions::Store(int id, std::string_view caption) {
  // Ids outside 0 to kSlots - 1 are refused here and read back as kUnknown.
  if (!InRange(id)) return false;
  captions_[static_cast<std::size_t>(id)] = caption;
  return true;
}

std::string PopupCaptions::ItemText(int id) const {
  if (!InRange(id)) return kUnknown;
  return captions_[static_cast<std::size_t>(id)];
}

}  // namespace shell
