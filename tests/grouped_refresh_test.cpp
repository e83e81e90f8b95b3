// The start-up refresh opens each key once for the whole walk; it must tick
// exactly the rows that one read per tweak would. Compared row by row over
// many generated registries, on every backend: under Wine on the real
// registry, with the catalogue's hives moved below the scratch key.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "refresh/page_states.h"
#include "services/cls_registry.h"
#include "services/reg_key.h"
#include "tests/forwarding_registry.h"
#include "tests/registry_backend.h"
#include "tweaks/catalogue.h"
#include "tweaks/page_procedures.h"

namespace {

// The four hives as keys below the backend's scratch key, so seeding the
// catalogue's keys never touches the machine's own.
class RebasedRegistry final : public regtest::ForwardingRegistry {
 public:
  RebasedRegistry(reg::RegistryApi& inner, std::string root)
      : ForwardingRegistry(inner), root_(std::move(root)) {}

  // The path below HKEY_CURRENT_USER that stands for `path` of `hive`.
  std::string Rebased(reg::Hive hive, const std::string& path) const {
    return root_ + "\\" + std::to_string(hive) + (path.empty() ? "" : "\\" + path);
  }

  reg::Status OpenKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                      reg::KeyHandle& key) override {
    return ForwardingRegistry::OpenKey(kHkcu, Path(parent, path), access, key);
  }
  reg::Status CreateKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                        reg::KeyHandle& key) override {
    return ForwardingRegistry::CreateKey(kHkcu, Path(parent, path), access, key);
  }
  reg::Status DeleteKey(reg::KeyHandle parent, const std::string& path) override {
    return ForwardingRegistry::DeleteKey(kHkcu, Path(parent, path));
  }

 private:
  static constexpr reg::KeyHandle kHkcu = reg::HiveKey(reg::hive::kCurrentUser);

  // Only the hives are rebased; the refresh opens nothing below an open key.
  std::string Path(reg::KeyHandle parent, const std::string& path) const {
    for (reg::Hive hive : {reg::hive::kClassesRoot, reg::hive::kCurrentUser,
                           reg::hive::kLocalMachine, reg::hive::kUsers})
      if (parent == reg::HiveKey(hive)) return Rebased(hive, path);
    return path;
  }

  std::string root_;
};

struct ReadPlace {
  reg::Hive hive;
  std::string path;
  std::set<std::string> values;  // the values read there, with their on-texts below
  std::vector<std::string> onTexts;
};

// Every key the catalogue reads, with the values read from it.
std::vector<ReadPlace> ReadPlaces() {
  std::map<std::pair<reg::Hive, std::string>, ReadPlace> places;
  for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
    for (const tweaks::TweakSpec& tweak : tweaks::TheCatalogue().Page(page)) {
      const tweaks::ReadSide& read = tweak.read;
      ReadPlace& place = places[{read.key->hive, std::string(read.key->path)}];
      place.hive = read.key->hive;
      place.path = read.key->path;
      if (!read.keyExists) place.values.insert(std::string(read.valueName));
      place.onTexts.emplace_back(read.onText);
    }
  std::vector<ReadPlace> all;
  for (auto& [where, place] : places) all.push_back(std::move(place));
  return all;
}

using Bytes = std::vector<std::uint8_t>;

// A value of any kind a machine may hold where a tweak reads: an on-text
// stored as text, as a number or as bytes, a wrong type, a long text, a short
// DWORD, a multi-string.
std::pair<reg::ValueType, Bytes> RandomValue(std::mt19937& random, const ReadPlace& place) {
  const std::string& onText = place.onTexts[random() % place.onTexts.size()];
  switch (random() % 8) {
    case 0:
    case 1: {  // the on-text as text
      Bytes text(onText.begin(), onText.end());
      text.push_back(0);
      return {reg::type::kSz, text};
    }
    case 2: {  // the on-text as a number, where it is one
      const long number = std::strtol(onText.c_str(), nullptr, 10);
      const auto raw = static_cast<std::uint32_t>(number);
      return {reg::type::kDword,
              {static_cast<std::uint8_t>(raw), static_cast<std::uint8_t>(raw >> 8),
               static_cast<std::uint8_t>(raw >> 16), static_cast<std::uint8_t>(raw >> 24)}};
    }
    case 3:  // the on-text as bytes without a terminator
      return {reg::type::kBinary, Bytes(onText.begin(), onText.end())};
    case 4:  // a text longer than any read buffer
      return {reg::type::kSz, Bytes(300, 'x')};
    case 5:  // a DWORD too short
      return {reg::type::kDword, {1, 0}};
    case 6:  // a multi-string
      return {7, {'1', 0, 'a', 0, 0}};
    default:  // any number
      return {reg::type::kDword,
              {static_cast<std::uint8_t>(random()), 0, 0, static_cast<std::uint8_t>(random() % 2)}};
  }
}

class GroupedRefresh : public testing::TestWithParam<regtest::BackendKind> {
 protected:
  void SetUp() override {
    backend_ = GetParam().make();
    rebased_.emplace(backend_->Api(), backend_->Root());
  }

  // Seeds a registry from `seed`: a random half of the keys present, some of
  // them only readable or closed, each with a random choice of its values.
  void Seed(unsigned seed) {
    std::mt19937 random(seed);
    for (const ReadPlace& place : places_) {
      if (random() % 2) continue;
      auto created = reg::Create(*rebased_, reg::HiveKey(place.hive), place.path,
                                 reg::access::kAllAccess);
      if (!created.key) continue;  // a path no key can have
      for (const std::string& name : place.values) {
        if (random() % 3 == 0) continue;
        const auto [type, bytes] = RandomValue(random, place);
        ASSERT_EQ(rebased_->SetValue(created.key.Handle(), name, type, bytes.data(),
                                     static_cast<std::uint32_t>(bytes.size())),
                  reg::status::kSuccess);
      }
      const auto protection = random() % 10;
      if (protection == 0)
        backend_->Protect(rebased_->Rebased(place.hive, place.path), regtest::Protection::kReadOnly);
      else if (protection == 1)
        backend_->Protect(rebased_->Rebased(place.hive, place.path), regtest::Protection::kDenied);
    }
  }

  const std::vector<ReadPlace> places_ = ReadPlaces();
  std::unique_ptr<regtest::RegistryBackend> backend_;
  std::optional<RebasedRegistry> rebased_;
};

TEST_P(GroupedRefresh, TicksEveryRowAsOneReadPerTweakWould) {
  const unsigned registries = GetParam().name == "Memory" ? 40 : 3;
  for (unsigned seed = 1; seed <= registries; ++seed) {
    SCOPED_TRACE("registry " + std::to_string(seed));
    SetUp();
    Seed(seed);
    std::array<tweaks::PageModel, tweaks::kPageCount> pages;
    for (std::size_t page = 0; page < tweaks::kPageCount; ++page) tweaks::FillPage(page, pages[page]);

    tweaks::Procedure procedure(*rebased_);
    refresh::ReadPageStates([&](std::size_t page) -> tweaks::PageModel& { return pages[page]; },
                            procedure);
    std::size_t ticked = 0;
    for (std::size_t page = 0; page < tweaks::kPageCount; ++page)
      for (const tweaks::PageRow& row : pages[page].rows) {
        EXPECT_EQ(row.ticked, procedure.Read(*row.tweak)) << row.tweak->name;
        ticked += row.ticked ? 1 : 0;
      }
    EXPECT_GT(ticked, 0u);
    if (auto open = backend_->OpenHandles()) {
      EXPECT_EQ(*open, 0u) << "the walk left a key open";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registries, GroupedRefresh, testing::ValuesIn(regtest::AllBackends()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
