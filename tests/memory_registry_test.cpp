// Where the in-memory registry follows Windows and Wine does not, so the
// shared contract cannot check it on both.
#include "services/memory_registry.h"

#include <gtest/gtest.h>

#include "services/reg_key.h"

namespace {

using reg::MemoryRegistry;
// The root handle of the current user hive, used as the parent in every call here.
const reg::KeyHandle kHkcu = reg::HiveKey(reg::hive::kCurrentUser);

TEST(MemoryRegistry, AProtectedKeyCannotBeDeletedNorGrowSubkeys) {
  MemoryRegistry registry;
  ASSERT_TRUE(reg::Create(registry, kHkcu, "Guarded", reg::access::kWrite).key);
  ASSERT_TRUE(
      registry.Protect(reg::hive::kCurrentUser, "Guarded", MemoryRegistry::Protection::kReadOnly));
  EXPECT_EQ(registry.DeleteKey(kHkcu, "Guarded"), reg::status::kAccessDenied);
  // Creating a child under a protected key fails, and the denial comes back in the result's
  // status.
  EXPECT_EQ(reg::Create(registry, kHkcu, "Guarded\\Child", reg::access::kWrite).status,
            reg::status::kAccessDenied);
  EXPECT_FALSE(
      registry.Protect(reg::hive::kCurrentUser, "Missing", MemoryRegistry::Protection::kDenied));
}

TEST(MemoryRegistry, AnOpenHandleToADeletedKeyAnswersKeyDeleted) {
  MemoryRegistry registry;
  // The handle stays open with full access while its key is deleted.
  auto opened = reg::Create(registry, kHkcu, "Doomed", reg::access::kAllAccess);
  ASSERT_TRUE(opened.key);
  ASSERT_EQ(registry.DeleteKey(kHkcu, "Doomed"), reg::status::kSuccess);
  const std::uint8_t byte = 1;
  // A write through the handle that is left behind answers kKeyDeleted rather than creating the
  // value.
  EXPECT_EQ(registry.SetValue(opened.key.Handle(), "v", reg::type::kBinary, &byte, 1),
            reg::status::kKeyDeleted);
  // An empty path names the hive root itself, and deleting it is refused.
  EXPECT_EQ(registry.DeleteKey(kHkcu, ""), reg::status::kAccessDenied);
  // A handle value that the registry does not know answers kInvalidHandle.
  EXPECT_EQ(registry.CloseKey(0x42), reg::status::kInvalidHandle);
}

}  // namespace
