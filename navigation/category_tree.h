// The category tree: its nodes in the order they are added, and the dispatch
// from a clicked node's text to the page or information view it names.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace navigation {

struct TreeNode {
  std::string_view text;       // what the user sees, and the dispatch key
  std::string_view parentKey;  // empty: a root
  std::string_view key;        // empty: none
  std::string_view pictureKey;
  bool expanded;
};

inline constexpr std::size_t kNodeCount = 83;
const std::array<TreeNode, kNodeCount>& TreeNodes();

enum class InfoView { kComputer, kProcesses, kBios, kDrives, kSystem, kInstalledPrograms };

// What a click on a node shows: a page of the catalogue, an information view,
// or nothing (the root "Home", or a text that names nothing).
struct ClickTarget {
  std::optional<std::size_t> page;
  std::optional<InfoView> view;
};

// Texts compare exactly: case and blanks count.
ClickTarget Dispatch(std::string_view nodeText);

}  // namespace navigation
