// The registries the contract tests run against: the in-memory model
// everywhere, and the real registry when built for Windows. Each backend
// hands out a scratch key under HKEY_CURRENT_USER that it removes afterwards.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "services/memory_registry.h"
#include "services/registry_api.h"

namespace regtest {

using Protection = reg::MemoryRegistry::Protection;

class RegistryBackend {
 public:
  virtual ~RegistryBackend() = default;
  virtual reg::RegistryApi& Api() = 0;
  // The scratch key's path below HKEY_CURRENT_USER; it exists and is empty.
  virtual const std::string& Root() const = 0;
  // Sets who may open the existing key at `path` (below HKEY_CURRENT_USER).
  virtual void Protect(const std::string& path, Protection protection) = 0;
  // Keys still open, where the backend can count them.
  virtual std::optional<std::size_t> OpenHandles() const { return std::nullopt; }
};

struct BackendKind {
  std::string name;
  std::function<std::unique_ptr<RegistryBackend>()> make;
};

std::vector<BackendKind> AllBackends();

inline void PrintTo(const BackendKind& kind, std::ostream* out) { *out << kind.name; }

}  // namespace regtest
