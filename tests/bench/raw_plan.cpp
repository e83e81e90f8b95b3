/*
 * Turns catalogue tweaks into raw registry reads and writes worked out ahead of time, replays them
 * straight through the registry interface, and runs the same tweaks through the generic procedure
 * so that both sides can be timed. ReadsOf and WritesOf build the plans once from a TweakList.
 * RunReads and RunWrites replay those plans against any RegistryApi. ReadAll, WriteAll and
 * WriteOnAndOff drive tweaks::Procedure over the same list. StoredBytes and AppendList copy the
 * wrapper's byte layout and its stopping rule, so that both sides issue matching calls.
 */
#include "tests/bench/raw_plan.h"

#include <array>
#include <optional>
#include <span>

#include "services/reg_key.h"
#include "services/registry_text.h"

namespace bench {
namespace {

// Relies on the settable types lying in one range from kSz to kDword. Any other type becomes a key
// creation in AppendList.
bool Settable(reg::ValueType type) { return type >= reg::type::kSz && type <= reg::type::kDword; }

// The bytes the wrapper stores for a set; nullopt for a number out of range,
// which the wrapper refuses before any registry call.
std::optional<std::vector<std::uint8_t>> StoredBytes(const tweaks::Operation& op) {
  // Numbers and texts both go through their registry text form first, so a DWORD given as text is
  // parsed the same way as one given as a number.
  const std::string text =
      (op.data.isNumber ? reg::RegData(op.data.number) : reg::RegData(op.data.text)).Text();
  // A DWORD is stored as four little-endian bytes of the parsed number: a parsed 258 gives 2, 1,
  // 0, 0, and a parsed -1 gives four bytes of 255.
  if (op.type == reg::type::kDword) {
    const std::optional<std::int32_t> number = reg::DwordFromText(text);
    if (!number) return std::nullopt;
    const auto raw = static_cast<std::uint32_t>(*number);
    return std::vector<std::uint8_t>{
        static_cast<std::uint8_t>(raw), static_cast<std::uint8_t>(raw >> 8),
        static_cast<std::uint8_t>(raw >> 16), static_cast<std::uint8_t>(raw >> 24)};
  }
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  // Only the two string types gain a terminating zero byte; every other type stores the text's
  // bytes as they are.
  if (op.type == reg::type::kSz || op.type == reg::type::kExpandSz) bytes.push_back(0);
  return bytes;
}

void AppendList(const tweaks::OperationList& list, std::vector<RawWrite>& writes) {
  for (const tweaks::Operation& op : list) {
    RawWrite write;
    write.hive = op.key->hive;
    write.path = std::string(op.key->path);
    switch (op.kind) {
      case tweaks::OperationKind::kSet: {
        std::optional<std::vector<std::uint8_t>> bytes = StoredBytes(op);
        // Returning instead of skipping drops this operation and every later one in the list,
        // while the writes already appended stay.
        if (!bytes) return;
        // A type the wrapper cannot store still opens the key.
        write.kind = Settable(op.type) ? RawWriteKind::kSet : RawWriteKind::kCreateKey;
        write.valueName = std::string(op.valueName);
        write.type = op.type;
        write.bytes = std::move(*bytes);
        break;
      }
      case tweaks::OperationKind::kDeleteValue:
        write.kind = RawWriteKind::kDeleteValue;
        if (write.path.starts_with('\\')) write.path.erase(0, 1);  // as the wrapper does
        write.valueName = std::string(op.valueName);
        break;
      case tweaks::OperationKind::kDeleteKey:
        write.kind = RawWriteKind::kDeleteKey;
        break;
      case tweaks::OperationKind::kCreateKey:
        write.kind = RawWriteKind::kCreateKey;
        break;
    }
    writes.push_back(std::move(write));
  }
}

}  // namespace

TweakList CatalogueTweaks() {
  TweakList all;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (const tweaks::TweakSpec& tweak : tweaks::TheCatalogue().Page(page)) all.push_back(&tweak);
  return all;
}

std::vector<RawRead> ReadsOf(const TweakList& tweaks) {
  std::vector<RawRead> reads;
  reads.reserve(tweaks.size());
  for (const tweaks::TweakSpec* tweak : tweaks) {
    const tweaks::ReadSide& side = tweak->read;
    RawRead read{side.key->hive, std::string(side.key->path), std::string(side.valueName), 0};
    // A read whose side only checks that the key exists, or whose type is none of the three
    // listed, keeps bufferSize 0 and only opens and closes.
    if (!side.keyExists) {
      if (side.type == reg::type::kSz || side.type == reg::type::kBinary)
        read.bufferSize = kTextBuffer;
      else if (side.type == reg::type::kDword)
        read.bufferSize = 4;
    }
    reads.push_back(std::move(read));
  }
  return reads;
}

std::vector<RawWrite> WritesOf(const TweakList& tweaks) {
  std::vector<RawWrite> writes;
  for (const tweaks::TweakSpec* tweak : tweaks) AppendList(tweak->on, writes);
  // All on lists come before any off list, the same order WriteOnAndOff uses, so each tweak is
  // switched on before it is switched off.
  for (const tweaks::TweakSpec* tweak : tweaks) AppendList(tweak->off, writes);
  return writes;
}

std::uint64_t RunReads(reg::RegistryApi& api, const std::vector<RawRead>& reads) {
  std::uint64_t fetched = 0;
  // One buffer serves every read; its contents are thrown away and only the sizes are summed.
  std::array<std::uint8_t, kTextBuffer> buffer;
  for (const RawRead& read : reads) {
    reg::KeyHandle handle = 0;
    if (api.OpenKey(reg::HiveKey(read.hive), read.path, reg::access::kRead, handle) !=
        reg::status::kSuccess)
      continue;
    // Made before the bufferSize check, so that a key-exists read, which continues on the next
    // line, still ends with its close.
    const reg::RegKey key(api, handle);
    if (read.bufferSize == 0) continue;
    // size goes in as the buffer's capacity, and after a success it is added to the total as
    // QueryValue leaves it.
    std::uint32_t size = read.bufferSize;
    if (api.QueryValue(handle, read.valueName, nullptr, buffer.data(), &size) ==
        reg::status::kSuccess)
      fetched += size;
  }
  return fetched;
}

std::size_t RunWrites(reg::RegistryApi& api, const std::vector<RawWrite>& writes) {
  std::size_t refused = 0;
  for (const RawWrite& write : writes) {
    const reg::KeyHandle root = reg::HiveKey(write.hive);
    reg::KeyHandle handle = 0;
    reg::Status status = reg::status::kSuccess;
    switch (write.kind) {
      case RawWriteKind::kSet:
      // CreateKey also opens an existing key, so kSet and kCreateKey share this path and only kSet
      // then stores a value.
      case RawWriteKind::kCreateKey: {
        status = api.CreateKey(root, write.path, reg::access::kWrite, handle);
        if (status != reg::status::kSuccess) break;
        const reg::RegKey key(api, handle);
        if (write.kind == RawWriteKind::kSet)
          status = api.SetValue(handle, write.valueName, write.type, write.bytes.data(),
                                static_cast<std::uint32_t>(write.bytes.size()));
        break;
      }
      case RawWriteKind::kDeleteValue: {
        status = api.OpenKey(root, write.path, reg::access::kAllAccess, handle);
        if (status != reg::status::kSuccess) break;
        const reg::RegKey key(api, handle);
        status = api.DeleteValue(handle, write.valueName);
        break;
      }
      case RawWriteKind::kDeleteKey:
        status = api.DeleteKey(root, write.path);
        break;
    }
    // kFileNotFound is not counted, so deleting a key or value that is already gone adds nothing
    // to refused.
    if (status != reg::status::kSuccess && status != reg::status::kFileNotFound) ++refused;
  }
  return refused;
}

std::size_t ReadAll(tweaks::Procedure& procedure, const TweakList& tweaks) {
  std::size_t on = 0;
  for (const tweaks::TweakSpec* tweak : tweaks)
    if (procedure.Read(*tweak)) ++on;
  return on;
}

std::size_t WriteAll(tweaks::Procedure& procedure, const TweakList& tweaks, bool on) {
  std::size_t incomplete = 0;
  for (const tweaks::TweakSpec* tweak : tweaks)
    if (!procedure.Write(*tweak, on).Complete()) ++incomplete;
  return incomplete;
}

// A tweak left incomplete in both passes counts twice in the sum.
std::size_t WriteOnAndOff(tweaks::Procedure& procedure, const TweakList& tweaks) {
  return WriteAll(procedure, tweaks, true) + WriteAll(procedure, tweaks, false);
}

}  // namespace bench
