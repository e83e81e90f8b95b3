// The generic read and write over the operation kinds the catalogue uses,
// on a small page of its own, run on every registry: the in-memory model
// natively, and also the real registry under Wine.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/cls_registry.h"
#include "tests/registry_backend.h"
#include "tweaks/catalogue.h"
#include "tweaks/procedure.h"

namespace {

using tweaks::TweakSpec;
constexpr reg::Hive kHkcu = reg::hive::kCurrentUser;

class TweakOperations : public testing::TestWithParam<regtest::BackendKind> {
 protected:
  void SetUp() override {
    backend_ = GetParam().make();
    const std::string& root = backend_->Root();
    paths_ = {root + "\\Verb",         root + "\\Verb\\command", root + "\\Parent",
              root + "\\Absent",       root + "\\Locked",        root + "\\Missing\\Deep\\Key",
              root + "\\Parent\\Child", root + "\\After"};
    for (const std::string& path : paths_) keys_.push_back({kHkcu, path});
    const tweaks::Key& verb = keys_[0];
    const tweaks::Key& command = keys_[1];
    const tweaks::Key& parent = keys_[2];
    const tweaks::Key& absent = keys_[3];
    const tweaks::Key& locked = keys_[4];
    const tweaks::Key& deep = keys_[5];
    const tweaks::Key& after = keys_[7];
    using namespace tweaks;
    entries_ = {
        // A verb made on and removed off, the child key first.
        Tweak("Verb", "Verb", "All"), ReadKeyExists(verb, "True"),
        On, CreateKey(verb), CreateKey(command), Set(command, "", kSz, "notepad.exe %1"),
        Off, DeleteKey(command), DeleteKey(verb),
        // Either text counts as on.
        Tweak("EitherText", "Either text", "All"), ReadKeyExists(locked, "True", "true"),
        On, Off,
        // The second text is the one that matches an absent key.
        Tweak("SecondText", "Second text", "All"), ReadKeyExists(absent, "True", "False"),
        On, Off,
        // Creating keys that exist or whose parents are missing; deleting a key
        // that has subkeys, and values and keys that are absent.
        Tweak("Keys", "Keys", "All"), ReadValue(parent, "Kept", kSz, "yes"),
        On, CreateKey(parent), CreateKey(deep),
        Off, DeleteKey(parent), DeleteValue(absent, "Nothing"), DeleteKey(absent),
        // Each list has a refused operation first and one with an effect after it.
        Tweak("PastRefusal", "Past a refusal", "All"), ReadValue(after, "State", kSz, "on"),
        On, CreateKey(locked), Set(after, "State", kSz, "on"),
        Off, DeleteKey(parent), Set(after, "State", kSz, "off"),
    };
    page_ = tweaks::IndexPage(entries_);
  }

  const TweakSpec& Find(std::string_view name) const {
    for (const TweakSpec& tweak : page_)
      if (tweak.name == name) return tweak;
    throw std::runtime_error("no tweak " + std::string(name));
  }
  bool KeyThere(const std::string& path) { return reg::clsRegistry(Api()).KeyExits(kHkcu, path); }
  reg::RegistryApi& Api() { return backend_->Api(); }

  void TearDown() override {
    if (auto open = backend_->OpenHandles()) {
      EXPECT_EQ(*open, 0u) << "a key was left open";
    }
  }

  std::unique_ptr<regtest::RegistryBackend> backend_;
  std::vector<std::string> paths_;
  std::vector<tweaks::Key> keys_;
  std::vector<tweaks::Entry> entries_;
  std::vector<TweakSpec> page_;
};

TEST_P(TweakOperations, AKeyMadeOnIsRemovedOffChildFirst) {
  tweaks::Procedure procedure(Api());
  const TweakSpec& verb = Find("Verb");
  EXPECT_FALSE(procedure.Read(verb));
  EXPECT_TRUE(procedure.Write(verb, true).Complete());
  EXPECT_TRUE(procedure.Read(verb));
  EXPECT_EQ(reg::clsRegistry(Api()).GetValue(kHkcu, paths_[1], reg::type::kSz, ""),
            "notepad.exe %1");
  EXPECT_TRUE(procedure.Write(verb, false).Complete());
  EXPECT_FALSE(procedure.Read(verb));
  EXPECT_FALSE(KeyThere(paths_[1]));
  // Switching off again deletes what is already gone: not a failure.
  EXPECT_TRUE(procedure.Write(verb, false).Complete());
}

TEST_P(TweakOperations, KeyExistsReadsCompareTheAnswerWithEachAcceptedText) {
  tweaks::Procedure procedure(Api());
  EXPECT_FALSE(procedure.Read(Find("EitherText")));
  reg::clsRegistry registry(Api());
  ASSERT_TRUE(registry.CreateKey(kHkcu, paths_[4]));
  EXPECT_TRUE(procedure.Read(Find("EitherText")));
  // A key the user may only read still exists.
  backend_->Protect(paths_[4], regtest::Protection::kReadOnly);
  EXPECT_TRUE(procedure.Read(Find("EitherText")));

  EXPECT_TRUE(procedure.Read(Find("SecondText")));
  ASSERT_TRUE(registry.CreateKey(kHkcu, paths_[3]));
  EXPECT_TRUE(procedure.Read(Find("SecondText")));
}

TEST_P(TweakOperations, CreatingAKeyKeepsWhatItHoldsAndMakesMissingParents) {
  reg::clsRegistry registry(Api());
  ASSERT_TRUE(registry.SetValue(kHkcu, paths_[2], reg::type::kSz, "Kept", "yes"));
  tweaks::Procedure procedure(Api());
  const TweakSpec& keys = Find("Keys");
  EXPECT_TRUE(procedure.Write(keys, true).Complete());
  EXPECT_TRUE(procedure.Read(keys));  // the existing key kept its value
  EXPECT_TRUE(KeyThere(paths_[5]));
}

TEST_P(TweakOperations, AKeyWithSubkeysStaysAndIsReportedAbsentThingsAreNot) {
  reg::clsRegistry registry(Api());
  ASSERT_TRUE(registry.SetValue(kHkcu, paths_[2], reg::type::kSz, "Kept", "yes"));
  ASSERT_TRUE(registry.CreateKey(kHkcu, paths_[6]));
  tweaks::Procedure procedure(Api());
  const TweakSpec& keys = Find("Keys");
  EXPECT_EQ(procedure.Write(keys, false), (tweaks::WriteOutcome{.subkeysKept = true}));
  EXPECT_TRUE(KeyThere(paths_[6]));
  EXPECT_TRUE(procedure.Read(keys));

  // Without the subkey the same list completes: the absent value and the
  // absent key count as done.
  ASSERT_TRUE(registry.DeleteKey(kHkcu, paths_[6]));
  EXPECT_TRUE(procedure.Write(keys, false).Complete());
  EXPECT_FALSE(KeyThere(paths_[2]));
}

// No operation depends on an earlier one: a refused creation or deletion
// is reported with its cause, and what follows it is still written.
TEST_P(TweakOperations, ARefusedOperationStopsNothingAfterIt) {
  reg::clsRegistry registry(Api());
  ASSERT_TRUE(registry.CreateKey(kHkcu, paths_[4]));
  backend_->Protect(paths_[4], regtest::Protection::kReadOnly);  // may not be opened to write
  ASSERT_TRUE(registry.CreateKey(kHkcu, paths_[6]));              // the parent holds a subkey
  tweaks::Procedure procedure(Api());
  const TweakSpec& past = Find("PastRefusal");

  EXPECT_EQ(procedure.Write(past, true), (tweaks::WriteOutcome{.rightsRefused = true}));
  EXPECT_TRUE(procedure.Read(past));
  EXPECT_EQ(procedure.Write(past, false), (tweaks::WriteOutcome{.subkeysKept = true}));
  EXPECT_FALSE(procedure.Read(past));
  EXPECT_TRUE(KeyThere(paths_[6]));
}

INSTANTIATE_TEST_SUITE_P(Registries, TweakOperations, testing::ValuesIn(regtest::AllBackends()),
                         [](const auto& param) { return param.param.name; });

}  // namespace
