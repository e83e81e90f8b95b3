// The owner line of the status bar and the about box, on the in-memory registry.
#include "shell/registered_owner.h"

#include <gtest/gtest.h>

#include "services/memory_registry.h"

namespace {

constexpr const char* kVersionKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

TEST(RegisteredOwner, IsTheStoredNameOrEmpty) {
  reg::MemoryRegistry api;
  reg::clsRegistry registry(api);
  EXPECT_EQ(shell::RegisteredOwner(registry), "");
  ASSERT_TRUE(registry.SetValue(reg::hive::kLocalMachine, kVersionKey, reg::type::kSz,
                                "RegisteredOwner", "Ada Tester"));
  EXPECT_EQ(shell::RegisteredOwner(registry), "Ada Tester");
}

}  // namespace
