/*
 * Carries out raw registry read and write plans by calling the ANSI advapi32 functions directly.
 * Each call's hive goes through Root, and each opened or created key is closed by a ClosedAtEnd
 * guard when its scope ends. Reads add up the bytes each successful query returns; writes count
 * the calls that fail with anything but ERROR_FILE_NOT_FOUND.
 */
#include "tests/bench/win32_raw.h"

#include <windows.h>

namespace bench {
namespace {

// Casts the value reg::HiveKey gives for the hive back into the HKEY the Win32 calls take.
HKEY Root(reg::Hive hive) { return reinterpret_cast<HKEY>(reg::HiveKey(hive)); }

// Closes the key when its scope ends, so a read that leaves by continue, or a write that breaks
// out of its case, still releases the handle; copying is deleted so a key is closed once.
class ClosedAtEnd {
 public:
  explicit ClosedAtEnd(HKEY key) : key_(key) {}
  ~ClosedAtEnd() { RegCloseKey(key_); }
  ClosedAtEnd(const ClosedAtEnd&) = delete;
  ClosedAtEnd& operator=(const ClosedAtEnd&) = delete;

 private:
  HKEY key_;
};

}  // namespace

std::uint64_t RunReadsWin32(const std::vector<RawRead>& reads) {
  std::uint64_t fetched = 0;
  // One buffer shared by all reads: the data is thrown away, and only its size counts.
  BYTE buffer[kTextBuffer];
  for (const RawRead& read : reads) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(Root(read.hive), read.path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
      continue;
    const ClosedAtEnd closer(key);
    // A zero bufferSize makes the read an open and close with no query.
    if (read.bufferSize == 0) continue;
    DWORD size = read.bufferSize;
    // On success the query leaves size at the bytes stored; a value larger than size fails with
    // ERROR_MORE_DATA and adds nothing.
    if (RegQueryValueExA(key, read.valueName.c_str(), nullptr, nullptr, buffer, &size) ==
        ERROR_SUCCESS)
      fetched += size;
  }
  return fetched;
}

std::size_t RunWritesWin32(const std::vector<RawWrite>& writes) {
  std::size_t refused = 0;
  for (const RawWrite& write : writes) {
    HKEY key = nullptr;
    LONG status = ERROR_SUCCESS;
    switch (write.kind) {
      // Both kinds create the key, or open it if present; only kSet then stores the value.
      case RawWriteKind::kSet:
      case RawWriteKind::kCreateKey: {
        status = RegCreateKeyExA(Root(write.hive), write.path.c_str(), 0, nullptr,
                                 REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
        if (status != ERROR_SUCCESS) break;
        const ClosedAtEnd closer(key);
        if (write.kind == RawWriteKind::kSet)
          status = RegSetValueExA(key, write.valueName.c_str(), 0, write.type, write.bytes.data(),
                                  static_cast<DWORD>(write.bytes.size()));
        break;
      }
      case RawWriteKind::kDeleteValue: {
        status = RegOpenKeyExA(Root(write.hive), write.path.c_str(), 0, KEY_ALL_ACCESS, &key);
        if (status != ERROR_SUCCESS) break;
        const ClosedAtEnd closer(key);
        status = RegDeleteValueA(key, write.valueName.c_str());
        break;
      }
      case RawWriteKind::kDeleteKey:
        // RegDeleteKeyA fails on a key that still has subkeys, and that failure counts as refused.
        status = RegDeleteKeyA(Root(write.hive), write.path.c_str());
        break;
    }
    // An absent key or value is no refusal, so deleting what is already gone counts nothing.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) ++refused;
  }
  return refused;
}

}  // namespace bench
