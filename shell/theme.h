// The colour theme: three pictures (header band, footer band, title strip)
// chosen by a name kept under the program's settings key.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "services/cls_registry.h"

namespace shell {

struct ThemePictures {
  int header;
  int footer;
  int title;
};

// The theme menu's items, in menu order, with the names they store.
struct ThemeMenuItem {
  std::string_view caption;
  std::string_view name;
};
inline constexpr std::array<ThemeMenuItem, 3> kThemeMenu{{
    {"Black Theme", "Black"},
    {"Blue Theme", "Blue"},
    {"White Theme", "White"},
}};

// The pictures of a theme name, compared exactly; nullopt for any other text.
std::optional<ThemePictures> ThemeSet(std::string_view name);

// Reads the stored theme; on the first start (no marker key) stores "Blue"
// and creates the marker first.
std::string LoadThemeName(reg::clsRegistry& registry);

// Stores a theme chosen from the menu (the marker is left alone).
void StoreThemeName(reg::clsRegistry& registry, std::string_view name);

// The theme menu's item `index`: stores its name and answers its pictures,
// which show whether or not the name could be stored; nullopt for no item.
std::optional<ThemePictures> ChooseThemeItem(reg::clsRegistry& registry, int index);

}  // namespace shell
