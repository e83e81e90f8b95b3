// Keys of the tree's image list, in the order of the pictures in the tree
// image strip (IDB_TREE_IMAGES): picture k of the strip belongs to key k.
// draw_artwork.py reads this list to know which picture to draw where, so
// this header is the one place the order is kept.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace resources {

inline constexpr std::array<std::string_view, 54> kTreeImageKeys = {
    "MicroOffice",
    "TroubleShoot",
    "Hardware",
    "Authentication",
    "IExplorer",
    "MouseKeybord",
    "NetworkConn",
    "WinInstaller",
    "DeskExplorer",
    "System",
    "TaskShudel",
    "PrinterPlotter",
    "DocumentExp",
    "WinCE",
    "IErestriction",
    "info",
    "Fonts",
    "Maintenanace",
    "Disk Drives",
    "CachingMemory",
    "Folder",
    "Processor",
    "ModemConnection",
    "Clients",
    "Security",
    "RemoteAccess",
    "Password",
    "Messanger",
    "Accessories",
    "Server",
    "Privacy",
    "EffectMenu",
    "Script",
    "Logging",
    "Crash",
    "Services",
    "Registry",
    "Command",
    "Watson",
    "Software",
    "PcAnywhere",
    "MediaPlayr",
    "Appearance",
    "StartMenu",
    "OutLookExpress",
    "StartShutdown",
    "FileSystem",
    "SearchFeature",
    "FileShortcut",
    "Home",
    "Windows",
    "Protocols",
    "Display",
    "ControlPanel",
};

// The index of a key in the image list, or nothing for an unknown key.
constexpr std::optional<std::size_t> TreeImageIndex(std::string_view key) {
  for (std::size_t i = 0; i < kTreeImageKeys.size(); ++i) {
    if (kTreeImageKeys[i] == key) return i;
  }
  return std::nullopt;
}

static_assert(TreeImageIndex("MicroOffice") == 0);
static_assert(TreeImageIndex("ControlPanel") == 53);

}  // namespace resources
