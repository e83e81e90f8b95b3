// The running processes view's rows.
#include "info/processes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ProcessRows, KeyEachRowByItsPositionAndKeepDuplicateNames) {
  std::vector<info::ProcessFacts> processes;
  // Eleven rows share one name, so a key built from the name would collide; their IDs run from 100
  // to 110.
  for (std::uint32_t i = 0; i < 11; ++i) processes.push_back({"svchost.exe", 100 + i});
  // The largest 32-bit ID checks that the ID column is printed unsigned and in full.
  processes.push_back({"big.exe", 4294967295u});
  const std::vector<info::ProcessRow> rows = info::ProcessRows(processes);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0], (info::ProcessRow{"first0", "svchost.exe", "100"}));
  EXPECT_EQ(rows[1], (info::ProcessRow{"first1", "svchost.exe", "101"}));
  // The key is "first" plus the zero-based row index in decimal, so the eleventh row is "first10".
  EXPECT_EQ(rows[10], (info::ProcessRow{"first10", "svchost.exe", "110"}));
  EXPECT_EQ(rows[11], (info::ProcessRow{"first11", "big.exe", "4294967295"}));
  EXPECT_TRUE(info::ProcessRows({}).empty());
}

}  // namespace
