#include "info/installed_programs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "services/reg_key.h"
#include "services/registry_text.h"

namespace info {
namespace {

// A display name must fit this buffer with its terminating NUL.
constexpr std::uint32_t kDisplayNameBuffer = 255;

std::string BeforeNul(const std::uint8_t* bytes, std::uint32_t size) {
  return reg::VBString(std::string_view(reinterpret_cast<const char*>(bytes), size));
}

std::optional<std::string> DisplayName(reg::RegistryApi& registry, reg::KeyHandle key) {
  std::array<std::uint8_t, kDisplayNameBuffer> buffer{};
  std::uint32_t size = kDisplayNameBuffer;
  if (registry.QueryValue(key, "DisplayName", nullptr, buffer.data(), &size) !=
      reg::status::kSuccess)
    return std::nullopt;
  return BeforeNul(buffer.data(), size);
}

// Read whole, however long: uninstall commands often run past 255 bytes.
std::string UninstallString(reg::RegistryApi& registry, reg::KeyHandle key) {
  std::uint32_t size = 0;
  if (registry.QueryValue(key, "UninstallString", nullptr, nullptr, &size) ==
      reg::status::kSuccess) {
    std::vector<std::uint8_t> buffer(size);
    if (registry.QueryValue(key, "UninstallString", nullptr, buffer.data(), &size) ==
        reg::status::kSuccess)
      return BeforeNul(buffer.data(), size);
  }
  return std::string(255, ' ');
}

// The programs of one view's Uninstall key, appended in the registry's order.
void ReadView(reg::RegistryApi& registry, reg::Access view,
              std::vector<InstalledProgram>& programs) {
  const reg::OpenedKey uninstall = reg::Open(registry, reg::HiveKey(reg::hive::kLocalMachine),
                                             kUninstallPath, reg::access::kRead | view);
  if (!uninstall.key) return;

  std::string name;
  // Any answer but success ends the walk, so a key deleted meanwhile cannot
  // make it run for ever.
  for (std::uint32_t index = 0;
       registry.EnumKey(uninstall.key.Handle(), index, name) == reg::status::kSuccess; ++index) {
    // Opened below a key of the view, the subkey is in that view too.
    const reg::OpenedKey program =
        reg::Open(registry, uninstall.key.Handle(), name, reg::access::kRead);
    if (!program.key) continue;
    std::optional<std::string> displayName = DisplayName(registry, program.key.Handle());
    if (!displayName) continue;
    programs.push_back({std::move(*displayName), UninstallString(registry, program.key.Handle())});
  }
}

}  // namespace

std::vector<InstalledProgram> ReadInstalledPrograms(reg::RegistryApi& registry) {
  std::vector<InstalledProgram> programs;
  ReadView(registry, 0, programs);
  ReadView(registry, reg::access::kWow64_32Key, programs);
  return programs;
}

}  // namespace info
