/*
 * Builds the backends that the registry contract tests run over and lists them in AllBackends: the
 * in-memory one always, and the Win32 one only where _WIN32 is defined. Each constructor creates
 * its scratch key under the current-user hive and throws if it cannot, so a test never starts
 * without one. The Win32 backend works on the live registry. It names a fresh scratch key for each
 * instance, records each key it protects, and in its destructor reopens those keys before deleting
 * the whole tree.
 */
#include <stdexcept>

#include "services/reg_key.h"
#include "tests/registry_backend.h"

#ifdef _WIN32
#include <windows.h>
// after windows.h, which it needs
#include <sddl.h>

#include <atomic>

#include "services/win32_registry.h"
#endif

namespace regtest {
namespace {

constexpr const char* kScratch = "Software\\DranwickTests\\scratch";

class MemoryBackend final : public RegistryBackend {
 public:
  // Each instance owns its own in-memory registry, so the fixed scratch path cannot collide
  // between tests.
  MemoryBackend() {
    reg::KeyHandle key = 0;
    if (registry_.CreateKey(reg::HiveKey(reg::hive::kCurrentUser), root_, reg::access::kWrite,
                            key) != reg::status::kSuccess)
      throw std::runtime_error("cannot create the scratch key");
    registry_.CloseKey(key);
  }
  reg::RegistryApi& Api() override { return registry_; }
  const std::string& Root() const override { return root_; }
  void Protect(const std::string& path, Protection protection) override {
    if (!registry_.Protect(reg::hive::kCurrentUser, path, protection))
      throw std::runtime_error("no key to protect: " + path);
  }
  std::optional<std::size_t> OpenHandles() const override { return registry_.OpenHandles(); }

 private:
  reg::MemoryRegistry registry_;
  std::string root_ = kScratch;
};

#ifdef _WIN32
// The real registry of the test's own Wine prefix. Protection is a key's own
// security descriptor, which Wine honours.
class Win32Backend final : public RegistryBackend {
 public:
  Win32Backend() {
    // The process id plus a counter shared by all instances gives each backend its own key, for
    // example scratch-1234-0 and then scratch-1234-1, so separate runs and separate tests never
    // share one.
    static std::atomic<int> serial{0};
    root_ = std::string(kScratch) + "-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(serial++);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, root_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      throw std::runtime_error("cannot create the scratch key");
    RegCloseKey(key);
  }
  ~Win32Backend() override {
    // Before deleting, gives every protected key the same access list that Protect uses for kNone,
    // so no key's own restrictions stop RegDeleteTreeA.
    for (const std::string& path : protected_) SetDacl(path, "D:P(A;;KA;;;WD)");
    RegDeleteTreeA(HKEY_CURRENT_USER, root_.c_str());
  }
  reg::RegistryApi& Api() override { return registry_; }
  const std::string& Root() const override { return root_; }
  void Protect(const std::string& path, Protection protection) override {
    const char* sddl = protection == Protection::kNone       ? "D:P(A;;KA;;;WD)"
                       : protection == Protection::kReadOnly ? "D:P(A;;KR;;;WD)"
                                                             : "D:P";
    if (!SetDacl(path, sddl)) throw std::runtime_error("cannot protect " + path);
    protected_.push_back(path);
  }

 private:
  // Opens the key only for WRITE_DAC, converts the SDDL text, and sets the result as the key's
  // DACL. The descriptor and the key are freed whether or not the conversion or the set worked,
  // and false means some step failed.
  static bool SetDacl(const std::string& path, const char* sddl) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS)
      return false;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    bool done = ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1,
                                                                     &descriptor, nullptr) &&
                RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
    LocalFree(descriptor);
    RegCloseKey(key);
    return done;
  }

  reg::Win32Registry registry_;
  std::string root_;
  std::vector<std::string> protected_;
};
#endif

}  // namespace

std::vector<BackendKind> AllBackends() {
  std::vector<BackendKind> kinds{{"Memory", [] { return std::make_unique<MemoryBackend>(); }}};
#ifdef _WIN32
  kinds.push_back({"Win32", [] { return std::make_unique<Win32Backend>(); }});
#endif
  return kinds;
}

}  // namespace regtest
