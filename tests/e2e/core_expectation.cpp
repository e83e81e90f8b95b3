/*
 * Predicts, without the real program, what an acceptance pass should leave, by running the
 * catalogue against an in-memory copy of a registry snapshot. RegistryCopy loads the snapshot's
 * keys and values into a MemoryRegistry, sends HKLM and HKCU Software\Classes paths to HKCR, keeps
 * a name for each open handle, and records every write it refuses. ExpectPass applies page after
 * page to one copy through the shell's Apply, then reads every tweak; Causes replays the same pass
 * row by row on a fresh copy to explain each row that ends unlike its tick. CopyReadsUnlike first
 * confirms that a copy reads as the real registry does.
 */
#include "e2e/core_expectation.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "services/cls_registry.h"
#include "services/memory_registry.h"
#include "shell/apply_command.h"
#include "tests/forwarding_registry.h"
#include "tweaks/catalogue.h"
#include "tweaks/page_procedures.h"
#include "tweaks/procedure.h"

namespace e2e {
namespace {

using tweaks::TweakSpec;

// Returns the short hive name as the snapshot spells it, or nullptr for any handle that is not a
// hive root; NameOf uses that nullptr to fall back to its own names.
const char* HiveName(reg::KeyHandle root) {
  for (const auto& [hive, name] : {std::pair{reg::hive::kClassesRoot, "HKCR"},
                                   {reg::hive::kCurrentUser, "HKCU"},
                                   {reg::hive::kLocalMachine, "HKLM"},
                                   {reg::hive::kUsers, "HKU"}})
    if (root == reg::HiveKey(hive)) return name;
  return nullptr;
}

// ASCII case-blind equality; texts of different length never match.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A path below HKLM or HKCU that lies in Software\Classes, as the same path
// below HKCR, where the snapshot keeps those keys; none for any other path.
std::optional<std::string> BelowClasses(const std::string& path) {
  // For "Software\Classes\CLSID\x" the first part ends at 8 and the backslash is skipped to 9,
  // "Classes" ends at 16 and is skipped to 17, giving "CLSID\x"; "Software\Classes" alone gives
  // "", the HKCR root, while "Software\ClassesX" gives none.
  std::size_t at = 0;
  for (const std::string_view part : {"Software", "Classes"}) {
    // When no further backslash exists, find returns npos and min clamps the end to the path's
    // length.
    const std::size_t end = std::min(path.find('\\', at), path.size());
    if (!SameText(std::string_view(path).substr(at, end - at), part)) return std::nullopt;
    at = end;
    while (at < path.size() && path[at] == '\\') ++at;
  }
  return path.substr(at);
}

// A text in quotes, its unprintable characters as \xNN.
std::string Printable(std::string_view text) {
  // A byte outside 0x20 to 0x7E is written as its high nibble then its low nibble, so a byte of 10
  // shows as "\x0A".
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    }
  }
  return "\"" + shown + "\"";
}

// The in-memory registry loaded from a snapshot, answering for
// HKLM\Software\Classes and HKCU\Software\Classes from HKCR as the snapshot
// spells them. It notes each writing call it refuses, as the call was made.
struct MemoryHolder {
  reg::MemoryRegistry memory;
};

// MemoryHolder is listed as the first base so that `memory` is constructed before
// ForwardingRegistry, which is handed a reference to it in the constructor; bases are built in the
// order they are declared.
class RegistryCopy final : private MemoryHolder, public regtest::ForwardingRegistry {
 public:
  // Every key is made first, so that keys holding no values still exist. Each value's data is
  // "type:bytes", with the type in decimal before the first colon. Loading writes straight to
  // `memory`, past this class's overrides, so it never counts as a refusal and no aliasing is
  // applied.
  explicit RegistryCopy(const RegistrySnapshot& snapshot) : ForwardingRegistry(memory) {
    for (const std::string& key : snapshot.keys) Close(Create(key));
    for (const auto& [where, data] : snapshot.values) {
      const reg::KeyHandle key = Create(where.first);
      const std::size_t colon = data.find(':');
      const auto type = static_cast<reg::ValueType>(std::stoul(data.substr(0, colon)));
      const std::string bytes = data.substr(colon + 1);
      (void)memory.SetValue(key, where.second, type,
                            reinterpret_cast<const std::uint8_t*>(bytes.data()),
                            static_cast<std::uint32_t>(bytes.size()));
      Close(key);
    }
  }

  // The refused writing calls since the last time asked.
  std::vector<std::string> TakeRefusals() { return std::exchange(refusals_, {}); }

  // The handle is named as the caller spelt it, before aliasing, so refusals read in the caller's
  // terms; a failed open is not recorded because it writes nothing.
  reg::Status OpenKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                      reg::KeyHandle& key) override {
    const auto [root, below] = Aliased(parent, path);
    const reg::Status status = ForwardingRegistry::OpenKey(root, below, access, key);
    if (status == reg::status::kSuccess) names_[key] = Name(parent, path);
    return status;
  }
  reg::Status CreateKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                        reg::KeyHandle& key) override {
    const auto [root, below] = Aliased(parent, path);
    const reg::Status status = ForwardingRegistry::CreateKey(root, below, access, key);
    if (status == reg::status::kSuccess)
      names_[key] = Name(parent, path);
    else
      Refused("CreateKey " + Name(parent, path), status);
    return status;
  }
  reg::Status SetValue(reg::KeyHandle key, const std::string& name, reg::ValueType type,
                       const std::uint8_t* data, std::uint32_t size) override {
    const reg::Status status = ForwardingRegistry::SetValue(key, name, type, data, size);
    if (status != reg::status::kSuccess)
      Refused("SetValue " + NameOf(key) + " [" + name + "]", status);
    return status;
  }
  // A delete that finds nothing to delete is not counted as refused.
  reg::Status DeleteValue(reg::KeyHandle key, const std::string& name) override {
    const reg::Status status = ForwardingRegistry::DeleteValue(key, name);
    if (status != reg::status::kSuccess && status != reg::status::kFileNotFound)
      Refused("DeleteValue " + NameOf(key) + " [" + name + "]", status);
    return status;
  }
  reg::Status DeleteKey(reg::KeyHandle parent, const std::string& path) override {
    const auto [root, below] = Aliased(parent, path);
    const reg::Status status = ForwardingRegistry::DeleteKey(root, below);
    if (status != reg::status::kSuccess && status != reg::status::kFileNotFound)
      Refused("DeleteKey " + Name(parent, path), status, SubkeysOf(root, below));
    return status;
  }
  // The name is dropped first so that a handle value reused later cannot carry a stale name.
  reg::Status CloseKey(reg::KeyHandle key) override {
    names_.erase(key);
    return ForwardingRegistry::CloseKey(key);
  }

 private:
  // A snapshot's key ("hkcr\clsid\...") made in the memory registry.
  reg::KeyHandle Create(const std::string& canonical) {
    // The text before the first backslash is matched case-blind against each hive name; a bare
    // hive such as "hkcu" opens the hive itself, and a hive that matches none leaves the key at 0.
    const std::size_t slash = std::min(canonical.find('\\'), canonical.size());
    const std::string hive = canonical.substr(0, slash);
    reg::KeyHandle key = 0;  // none for a hive the snapshot could not name
    for (const reg::Hive h : {reg::hive::kClassesRoot, reg::hive::kCurrentUser,
                              reg::hive::kLocalMachine, reg::hive::kUsers})
      if (SameText(hive, HiveName(reg::HiveKey(h))))
        (void)memory.CreateKey(reg::HiveKey(h),
                               slash < canonical.size() ? canonical.substr(slash + 1) : "",
                               reg::access::kAllAccess, key);
    return key;
  }
  void Close(reg::KeyHandle key) { (void)memory.CloseKey(key); }

  std::pair<reg::KeyHandle, std::string> Aliased(reg::KeyHandle parent,
                                                 const std::string& path) const {
    // Only paths given directly under the HKLM or HKCU root are redirected; a path opened from any
    // other handle passes through unchanged.
    if (parent == reg::HiveKey(reg::hive::kLocalMachine) ||
        parent == reg::HiveKey(reg::hive::kCurrentUser))
      if (const std::optional<std::string> below = BelowClasses(path))
        return {reg::HiveKey(reg::hive::kClassesRoot), *below};
    return {parent, path};
  }

  // A hive root is named by HiveName, other handles by the name recorded when they were opened,
  // and anything else as "an open key".
  std::string NameOf(reg::KeyHandle key) const {
    if (const char* hive = HiveName(key)) return hive;
    const auto found = names_.find(key);
    return found == names_.end() ? "an open key" : found->second;
  }
  std::string Name(reg::KeyHandle parent, const std::string& path) const {
    return NameOf(parent) + "\\" + path;
  }

  // Why a key may not go: the subkeys it holds, named; empty when it holds none.
  std::string SubkeysOf(reg::KeyHandle root, const std::string& path) {
    reg::KeyHandle key = 0;
    if (memory.OpenKey(root, path, reg::access::kRead, key) != reg::status::kSuccess) return {};
    std::string held;
    std::string name;
    for (std::uint32_t i = 0; memory.EnumKey(key, i, name) == reg::status::kSuccess; ++i)
      held += (held.empty() ? "" : ", ") + Printable(name);
    Close(key);
    return held.empty() ? std::string() : "the key holds subkeys: " + held;
  }

  // Each entry reads "<call> answered <status>", followed by the reason in parentheses when one is
  // given.
  void Refused(const std::string& call, reg::Status status, const std::string& why = {}) {
    refusals_.push_back(call + " answered " + std::to_string(status) +
                        (why.empty() ? "" : " (" + why + ")"));
  }

  std::map<reg::KeyHandle, std::string> names_;
  std::vector<std::string> refusals_;
};

// What a tweak's read finds: on or off, and the text it compared or whether its key exists.
struct Found {
  bool on;
  std::string text;
};

Found Read(tweaks::Procedure& procedure, const TweakSpec& tweak) {
  // procedure.Read runs while `found` is initialised, before LastValue is taken below, so the
  // value shown is the one this read compared.
  Found found{procedure.Read(tweak), {}};
  // The text carries the data behind the read as well as its on texts, so two reads agree only
  // when the same data drove them.
  if (tweak.read.keyExists)
    found.text = reg::clsRegistry(procedure.Api())
                         .KeyExits(tweak.read.key->hive, std::string(tweak.read.key->path))
                     ? "its key exists"
                     : "its key is absent";
  else
    found.text = "it reads " + Printable(procedure.LastValue());
  found.text += ", on when " + Printable(tweak.read.onText);
  if (!tweak.read.alsoOnText.empty()) found.text += " or " + Printable(tweak.read.alsoOnText);
  return found;
}

std::string RowName(std::size_t page, std::size_t row) {
  const TweakSpec& tweak = tweaks::TheCatalogue().Page(page)[row];
  // Rows are counted from 1, as in the acceptance test's reports.
  return std::string(tweaks::Pages()[page].treeText) + " row " + std::to_string(row + 1) + " " +
         Printable(tweak.caption) + " (" + std::string(tweak.name) + ")";
}

// Why a row's own write left it reading unlike its tick.
std::string OwnCause(const TweakSpec& tweak, bool ticked, bool complete,
                     const std::vector<std::string>& refusals) {
  const std::string list = ticked ? "its on list" : "its off list";
  // Checked in order: an empty list, then a list that fully applied yet reads wrong (the list
  // itself disagrees with the read), then a list stopped part-way, with its refusals.
  if ((ticked ? tweak.on : tweak.off).empty()) return list + " is empty";
  if (complete)
    return ticked ? "after its on list it still reads off: the list does not write what its "
                    "read takes as on"
                  : "after its off list it still reads on: the list leaves what its read takes "
                    "as on";
  std::string text = list + " was not fully applied";
  for (std::size_t i = 0; i < refusals.size(); ++i) text += (i ? "; " : ": ") + refusals[i];
  // With no refusal to show, the cause is sought in a DWORD set whose data RegData cannot give as
  // a DWORD.
  if (refusals.empty())
    for (const tweaks::Operation& op : ticked ? tweak.on : tweak.off)
      if (op.kind == tweaks::OperationKind::kSet && op.type == reg::type::kDword &&
          !(op.data.isNumber ? reg::RegData(op.data.number) : reg::RegData(op.data.text)).Dword())
        text += ": " +
                (op.data.isNumber ? std::to_string(op.data.number) : Printable(op.data.text)) +
                " is out of range for a DWORD, which ends the list";
  return text;
}

// Replays the pass row by row on a fresh copy, watching the rows that end
// unlike their tick: what their own write left, and which later write turned
// them last.
std::vector<std::string> Causes(const RegistrySnapshot& start, bool ticked, const Reads& reads) {
  // Only rows whose final read differs from the tick are watched. After each row's write, every
  // watched row already written is read again. turnedBy holds the last write that turned it wrong
  // and is cleared when a later write turns it right again: if page 2's row reads on after its own
  // write and a page 5 row turns it off, turnedBy is that page 5 row.
  struct Watched {
    std::size_t page, row;
    bool written = false;
    bool on = false;    // its read after its own write, then after each later one
    std::string own{};  // set when its own write left it unlike its tick
    std::optional<std::pair<std::size_t, std::size_t>> turnedBy{};
  };
  std::vector<Watched> watched;
  for (std::size_t page = 0; page < reads.size(); ++page)
    for (std::size_t row = 0; row < reads[page].size(); ++row)
      if (reads[page][row] != ticked) watched.push_back({page, row});

  RegistryCopy copy(start);
  tweaks::Procedure writer(copy), reader(copy);
  const auto tweakOf = [](std::size_t page, std::size_t row) -> const TweakSpec& {
    return tweaks::TheCatalogue().Page(page)[row];
  };
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (std::size_t row = 0; row < tweaks::TheCatalogue().Page(page).size(); ++row) {
      const bool complete = writer.Write(tweakOf(page, row), ticked).Complete();
      // Refusals are taken right after each write, so those passed on belong to that row alone.
      const std::vector<std::string> refusals = copy.TakeRefusals();
      for (Watched& w : watched) {
        if (w.page == page && w.row == row) {
          w.written = true;
          w.on = reader.Read(tweakOf(page, row));
          if (w.on != ticked) w.own = OwnCause(tweakOf(page, row), ticked, complete, refusals);
        } else if (w.written) {
          const bool now = reader.Read(tweakOf(w.page, w.row));
          if (now == w.on) continue;
          w.on = now;
          w.turnedBy.reset();
          if (now != ticked) w.turnedBy = std::pair{page, row};
        }
      }
    }

  // A later write that turned the row takes precedence, with the row's own cause added when there
  // is one; otherwise its own cause, or, failing both, that no write turned it.
  std::vector<std::string> causes;
  for (const Watched& w : watched) {
    std::string cause;
    if (w.turnedBy) {
      const auto [page, row] = *w.turnedBy;
      cause = RowName(page, row) +
              (page == w.page ? ", later on its page," : ", on a later page,") + " wrote over it";
      if (!w.own.empty()) cause += " (" + w.own + ")";
    } else if (!w.own.empty()) {
      cause = w.own;
    } else {
      cause = "no write of the pass turned it";
    }
    // The closing read shows what the row finds once the whole replay is done.
    causes.push_back(RowName(w.page, w.row) + ": " + cause + "; " +
                     Read(reader, tweakOf(w.page, w.row)).text);
  }
  return causes;
}

}  // namespace

// Indexed as [page][row] in catalogue order, the same shape ExpectPass and the acceptance test
// compare.
Reads ReadAll(reg::RegistryApi& registry) {
  tweaks::Procedure procedure(registry);
  Reads reads(tweaks::kPageCount);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (const TweakSpec& tweak : tweaks::TheCatalogue().Page(page))
      reads[page].push_back(procedure.Read(tweak));
  return reads;
}

std::vector<std::string> CopyReadsUnlike(const RegistrySnapshot& snapshot, reg::RegistryApi& real) {
  RegistryCopy copy(snapshot);
  tweaks::Procedure inCopy(copy), inReal(real);
  std::vector<std::string> unlike;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    const std::vector<TweakSpec>& tweaks = tweaks::TheCatalogue().Page(page);
    for (std::size_t row = 0; row < tweaks.size(); ++row) {
      const Found copied = Read(inCopy, tweaks[row]);
      const Found there = Read(inReal, tweaks[row]);
      // Both on or off and the text must match, so a row reading the same answer from different
      // data still counts as unlike.
      if (copied.on != there.on || copied.text != there.text)
        unlike.push_back(RowName(page, row) + ": in the prefix " + there.text + "; in its copy " +
                         copied.text);
    }
  }
  return unlike;
}

ExpectedPass ExpectPass(const RegistrySnapshot& start, bool ticked) {
  // One copy and one procedure serve every page, so each page sees what earlier pages wrote, in
  // the program's page order.
  ExpectedPass expected;
  RegistryCopy copy(start);
  tweaks::Procedure procedure(copy);
  std::vector<tweaks::PageModel> models(tweaks::kPageCount);
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page) {
    tweaks::FillPage(page, models[page]);
    for (tweaks::PageRow& row : models[page].rows) row.ticked = ticked;
  }
  const auto model = [&](std::size_t page) -> const tweaks::PageModel& { return models[page]; };
  // Only whether a page's notice warns is compared; elevation changes its wording alone.
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    expected.warns[page] =
        shell::ApplyVisiblePages([page](std::size_t shown) { return shown == page; }, model,
                                 procedure, shell::Elevation::kNotElevated)
            .warning;
  // Read after every page has been applied to the same copy.
  expected.reads = ReadAll(copy);
  // Causes starts again from `start` with a fresh copy, not from the copy applied above.
  expected.unlike = Causes(start, ticked, expected.reads);
  return expected;
}

}  // namespace e2e
