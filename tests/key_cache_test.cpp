// The walk's open keys: each key is asked of the registry once, however its
// path is spelt, and a key that does not open stays absent without asking again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/key_cache.h"
#include "services/memory_registry.h"
#include "tests/forwarding_registry.h"

namespace {

// The in-memory registry, remembering every path it was asked to open.
class OpenLog final : public regtest::ForwardingRegistry {
 public:
  OpenLog() : ForwardingRegistry(inner) {}
  reg::Status OpenKey(reg::KeyHandle parent, const std::string& path, reg::Access access,
                      reg::KeyHandle& key) override {
    opened.push_back(path);
    return ForwardingRegistry::OpenKey(parent, path, access, key);
  }

  reg::MemoryRegistry inner;
  std::vector<std::string> opened;
};

// Makes `path` below HKEY_CURRENT_USER.
void Make(OpenLog& registry, const std::string& path) {
  ASSERT_TRUE(reg::Create(registry, reg::HiveKey(reg::hive::kCurrentUser), path,
                          reg::access::kWrite).key);
}

constexpr reg::Hive kUser = reg::hive::kCurrentUser;
constexpr reg::Hive kMachine = reg::hive::kLocalMachine;

TEST(KeyCache, OpensEachKeyOnceWhateverTheCaseOfItsPath) {
  OpenLog registry;
  Make(registry, "Software\\Mixed");
  reg::KeyCache keys(registry);
  const reg::RegKey* first = keys.Find(kUser, "Software\\Mixed");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(keys.Find(kUser, "SOFTWARE\\mixed"), first);
  EXPECT_EQ(keys.Find(kUser, "software\\MIXED"), first);
  EXPECT_EQ(registry.opened, std::vector<std::string>{"Software\\Mixed"});
}

TEST(KeyCache, AbsentKeyIsTriedOnceAndSameLengthPathsStayApart) {
  OpenLog registry;
  Make(registry, "Software\\Abc");
  reg::KeyCache keys(registry);
  EXPECT_EQ(keys.Find(kUser, "Software\\Abd"), nullptr);  // one letter apart: another key
  EXPECT_EQ(keys.Find(kUser, "software\\abd"), nullptr);
  EXPECT_NE(keys.Find(kUser, "Software\\Abc"), nullptr);
  EXPECT_EQ(keys.Find(kMachine, "Software\\Abc"), nullptr);  // the same path in another hive
  EXPECT_EQ(registry.opened.size(), 3u);
  EXPECT_EQ(keys.Tried(), 3u);
}

}  // namespace
