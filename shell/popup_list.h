// The text side of the popup menu: a comma-separated list turned into menu
// entries, and the captions kept by command id so a chosen id can be answered
// with its caption.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct PopupEntry {
  int id = 0;           // the menu command id: the piece's position in the list, from 1
  std::string caption;  // "-" for a separator
  bool isSeparator = false;

  bool operator==(const PopupEntry&) const = default;
};

// nullopt when the list is blank (spaces only); the menu is then not shown.
// Otherwise the list is split at every comma, and the piece at position k
// (from 0) owns id k + 1, so an id stays tied to its place in the list even
// when an empty piece adds no entry. A piece that trims to "-" is a separator.
std::optional<std::vector<PopupEntry>> ParsePopupList(std::string_view list);

// Captions by command id, 0 to 999. Slots are never cleared: a later, shorter
// list leaves the higher ones as they were.
class PopupCaptions {
 public:
  static constexpr int kSlots = 1000;
  static constexpr const char* kUnknown = "UNKNOWN";

  // false, storing nothing, for an id outside 0..999.
  bool Store(int id, std::string_view caption);
  bool Store(const PopupEntry& entry) { return Store(entry.id, entry.caption); }
  // The slot's text (empty when never written); "UNKNOWN" for any other id.
  std::string ItemText(int id) const;

 private:
  std::array<std::string, kSlots> captions_;
};

}  // namespace shell
