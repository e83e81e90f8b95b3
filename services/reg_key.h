// An open registry key that closes itself.
#pragma once

#include <utility>

#include "services/registry_api.h"

namespace reg {

class RegKey {
 public:
  RegKey() = default;
  RegKey(RegistryApi& api, KeyHandle handle) : api_(&api), handle_(handle) {}
  // A moved-from key holds no api, so its destructor closes nothing and the handle is closed
  // exactly once.
  RegKey(RegKey&& other) noexcept
      : api_(std::exchange(other.api_, nullptr)), handle_(std::exchange(other.handle_, 0)) {}
  // The key held before is closed first; the self check keeps a self-move from closing the key it
  // would keep.
  RegKey& operator=(RegKey&& other) noexcept {
    if (this != &other) {
      Close();
      api_ = std::exchange(other.api_, nullptr);
      handle_ = std::exchange(other.handle_, 0);
    }
    return *this;
  }
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;
  ~RegKey() { Close(); }

  // Openness rests on the api pointer, so a handle of 0 handed out by the api still counts as
  // open.
  explicit operator bool() const { return api_ != nullptr; }
  KeyHandle Handle() const { return handle_; }

 private:
  void Close() {
    if (api_) api_->CloseKey(handle_);
    api_ = nullptr;
  }

  RegistryApi* api_ = nullptr;
  KeyHandle handle_ = 0;
};

// The outcome of opening or creating a key: the platform's answer and, on
// success, the key.
struct OpenedKey {
  Status status = status::kSuccess;
  RegKey key;
};

// On failure the key is empty and only the status tells why, for example kFileNotFound as against
// kAccessDenied.
inline OpenedKey Open(RegistryApi& api, KeyHandle parent, const std::string& path, Access access) {
  KeyHandle h = 0;
  const Status s = api.OpenKey(parent, path, access, h);
  return s == status::kSuccess ? OpenedKey{s, RegKey(api, h)} : OpenedKey{s, {}};
}

inline OpenedKey Create(RegistryApi& api, KeyHandle parent, const std::string& path,
                        Access access) {
  KeyHandle h = 0;
  const Status s = api.CreateKey(parent, path, access, h);
  return s == status::kSuccess ? OpenedKey{s, RegKey(api, h)} : OpenedKey{s, {}};
}

}  // namespace reg
