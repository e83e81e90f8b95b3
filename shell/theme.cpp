/*
 * Maps each theme name to its header, footer and title pictures, and keeps the chosen name as the
 * string value Theme of the settings key under the local machine hive. LoadThemeName seeds Blue on
 * the first start, and ChooseThemeItem stores a menu item's name and resolves its pictures through
 * ThemeSet.
 */
#include "shell/theme.h"

#include "resources/resource_ids.h"

namespace shell {
namespace {

constexpr reg::Hive kSettingsHive = reg::hive::kLocalMachine;
constexpr const char* kSettingsKey = "Software\\Pelmith Software\\Theme";
// This is a subkey that is also called Theme, separate from the value of that name; when it is
// missing, the program is starting for the first time.
constexpr const char* kMarkerKey = "Software\\Pelmith Software\\Theme\\Theme";
// Read by full path this names the value "Theme" of the settings key.
constexpr const char* kThemeValuePath =
    "HKEY_LOCAL_MACHINE\\Software\\Pelmith Software\\Theme\\Theme";

}  // namespace

std::optional<ThemePictures> ThemeSet(std::string_view name) {
  // Black and White share the grey title strip, while Blue has its own.
  if (name == "Black") return ThemePictures{IDB_BLACK_HEADER, IDB_BLACK_FOOTER, IDB_GREY_TITLE};
  if (name == "Blue") return ThemePictures{IDB_BLUE_HEADER, IDB_BLUE_FOOTER, IDB_BLUE_TITLE};
  if (name == "White") return ThemePictures{IDB_WHITE_HEADER, IDB_WHITE_FOOTER, IDB_GREY_TITLE};
  return std::nullopt;
}

std::string LoadThemeName(reg::clsRegistry& registry) {
  // Once the marker exists the value is never seeded again, even if it has been removed since.
  if (!registry.KeyExits(kSettingsHive, kMarkerKey)) {
    (void)registry.CreateKey(kSettingsHive, kMarkerKey);
    (void)registry.SetValue(kSettingsHive, kSettingsKey, reg::type::kSz, "Theme", "Blue");
  }
  return registry.ReadKey(kThemeValuePath);
}

void StoreThemeName(reg::clsRegistry& registry, std::string_view name) {
  if (!registry.KeyExits(kSettingsHive, kSettingsKey))
    (void)registry.CreateKey(kSettingsHive, kSettingsKey);
  (void)registry.SetValue(kSettingsHive, kSettingsKey, reg::type::kSz, "Theme", std::string(name));
}

std::optional<ThemePictures> ChooseThemeItem(reg::clsRegistry& registry, int index) {
  // The index is checked against the menu size, so -1 or 3 stores nothing.
  if (index < 0 || index >= static_cast<int>(kThemeMenu.size())) return std::nullopt;
  const std::string_view name = kThemeMenu[static_cast<std::size_t>(index)].name;
  StoreThemeName(registry, name);
  return ThemeSet(name);
}

}  // namespace shell
