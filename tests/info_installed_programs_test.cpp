// The installed programs read from a registry model of the Uninstall key.
#include "info/installed_programs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/memory_registry.h"
#include "services/reg_key.h"

namespace {

using namespace std::string_literals;
using info::InstalledProgram;
using reg::MemoryRegistry;
// Every program lookup in these tests is under the local machine hive.
const reg::KeyHandle kHklm = reg::HiveKey(reg::hive::kLocalMachine);
const std::string kUninstall = info::kUninstallPath;
// The same key as 32-bit programs see it on 64-bit Windows.
const std::string kUninstall32 =
    "SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// Builds Uninstall subkeys and values in an in-memory registry, which ReadInstalledPrograms then
// reads.
class InstalledPrograms : public ::testing::Test {
 protected:
  void Program(const std::string& key) {
    // A failing ASSERT here only returns from the helper; the failure is recorded and the test
    // goes on.
    ASSERT_TRUE(reg::Create(registry_, kHklm, kUninstall + "\\" + key, reg::access::kWrite).key);
  }
  // Stores the bytes as given: with a NUL only when the text has one.
  void Value(const std::string& key, const std::string& name, const std::string& data,
             reg::ValueType valueType = reg::type::kSz) {
    ValueAt(kUninstall + "\\" + key, name, data, valueType);
  }
  // Create opens the key for writing and makes any missing keys on the path. The data is stored as
  // exactly data.size() bytes.
  void ValueAt(const std::string& path, const std::string& name, const std::string& data,
               reg::ValueType valueType = reg::type::kSz) {
    auto opened = reg::Create(registry_, kHklm, path, reg::access::kWrite);
    ASSERT_TRUE(opened.key);
    ASSERT_EQ(registry_.SetValue(opened.key.Handle(), name, valueType,
                                 reinterpret_cast<const std::uint8_t*>(data.data()),
                                 static_cast<std::uint32_t>(data.size())),
              reg::status::kSuccess);
  }
  // Appends the terminator that a REG_SZ value normally carries.
  static std::string Sz(const std::string& text) { return text + '\0'; }

  MemoryRegistry registry_;
};

// Only subkeys with a DisplayName value give a row, even when that name is empty, and duplicate
// names give two rows. A missing UninstallString shows as 255 spaces. A DisplayName with an
// embedded NUL stops there, while an unterminated UninstallString is read whole.
TEST_F(InstalledPrograms, OneRowPerSubkeyWithADisplayNameInRegistryOrder) {
  Value("A", "DisplayName", Sz("Alpha"));
  Value("A", "UninstallString", Sz("C:\\alpha\\remove.exe /x"));
  Program("B");  // no display name: no row
  Value("B", "UninstallString", Sz("C:\\b.exe"));
  Value("C", "DisplayName", Sz(""));
  Value("C", "UninstallString", Sz("gamma"));
  Value("D", "DisplayName", Sz("Alpha"));  // the same name twice: two rows
  Value("D", "UninstallString", Sz("delta"));
  Value("E", "DisplayName", Sz("No remover"));
  // The s suffix keeps the embedded NUL inside the std::string; a plain literal would end at it.
  Value("F", "DisplayName", "Cut\0here"s + "\0"s);
  Value("F", "UninstallString", "unterminated");

  const std::vector<InstalledProgram> expected = {
      {"Alpha", "C:\\alpha\\remove.exe /x"}, {"", "gamma"},           {"Alpha", "delta"},
      {"No remover", std::string(255, ' ')}, {"Cut", "unterminated"},
  };
  EXPECT_EQ(info::ReadInstalledPrograms(registry_), expected);
}

// 254 characters plus the NUL make 255 bytes and fit. 255 plus the NUL make 256, and that subkey
// gives no row at all. The uninstall string has no such limit.
TEST_F(InstalledPrograms, ADisplayNameMustFitTwoHundredFiftyFiveBytesWithItsNul) {
  Value("Fits", "DisplayName", Sz(std::string(254, 'a')));
  Value("TooLong", "DisplayName", Sz(std::string(255, 'b')));
  Value("Fits", "UninstallString", Sz(std::string(400, 'u')));  // read whole
  const std::vector<InstalledProgram> expected = {{std::string(254, 'a'), std::string(400, 'u')}};
  EXPECT_EQ(info::ReadInstalledPrograms(registry_), expected);
}

// A subkey that will not open is passed over: the walk goes on to the next.
TEST_F(InstalledPrograms, ReadOnlyKeysAreReadAndEveryHandleIsClosed) {
  // Read-only Uninstall and App keys are still listed, so the walk asks only for read access. The
  // denied Other key is skipped and Zed after it still shows. Zero open handles at the end means
  // every handle that was opened got closed.
  Value("App", "DisplayName", Sz("App"));
  Value("App", "UninstallString", Sz("remove"));
  Value("Other", "DisplayName", Sz("Other"));
  Value("Zed", "DisplayName", Sz("Zed"));
  ASSERT_TRUE(registry_.Protect(reg::hive::kLocalMachine, kUninstall,
                                MemoryRegistry::Protection::kReadOnly));
  ASSERT_TRUE(registry_.Protect(reg::hive::kLocalMachine, kUninstall + "\\App",
                                MemoryRegistry::Protection::kReadOnly));
  ASSERT_TRUE(registry_.Protect(reg::hive::kLocalMachine, kUninstall + "\\Other",
                                MemoryRegistry::Protection::kDenied));

  const std::vector<InstalledProgram> expected = {{"App", "remove"},
                                                  {"Zed", std::string(255, ' ')}};
  EXPECT_EQ(info::ReadInstalledPrograms(registry_), expected);
  EXPECT_EQ(registry_.OpenHandles(), 0u);
}

// With no Uninstall key there is nothing to list, and a key with the same path under the current
// user's hive does not count.
TEST_F(InstalledPrograms, NoneWhenTheUninstallKeyIsMissingOrClosed) {
  EXPECT_TRUE(info::ReadInstalledPrograms(registry_).empty());
  ASSERT_TRUE(reg::Create(registry_, reg::HiveKey(reg::hive::kCurrentUser),
                          kUninstall + "\\UserOnly", reg::access::kWrite)
                  .key);
  EXPECT_TRUE(info::ReadInstalledPrograms(registry_).empty());  // HKCU is not looked at

  Value("App", "DisplayName", Sz("App"));
  // A denied Uninstall key gives no programs and still leaves no handle open.
  ASSERT_TRUE(
      registry_.Protect(reg::hive::kLocalMachine, kUninstall, MemoryRegistry::Protection::kDenied));
  EXPECT_TRUE(info::ReadInstalledPrograms(registry_).empty());
  EXPECT_EQ(registry_.OpenHandles(), 0u);
}

// The native Uninstall key is listed first, then the Wow6432Node one. "Wow A" comes before "Wow Z"
// although Z was written first, so each view follows the registry's enumeration order, not the
// order of writing. A read-only 32-bit key is still listed.
TEST_F(InstalledPrograms, TheSixtyFourBitViewComesFirstThenTheThirtyTwoBitView) {
  Value("M", "DisplayName", Sz("Native M"));
  Value("N", "DisplayName", Sz("Native N"));
  Value("N", "UninstallString", Sz("C:\\n.exe"));
  ValueAt(kUninstall32 + "\\Z", "DisplayName", Sz("Wow Z"));
  ValueAt(kUninstall32 + "\\A", "DisplayName", Sz("Wow A"));
  ASSERT_TRUE(registry_.Protect(reg::hive::kLocalMachine, kUninstall32,
                                MemoryRegistry::Protection::kReadOnly));
  const std::string blanks(255, ' ');
  const std::vector<InstalledProgram> expected = {
      {"Native M", blanks}, {"Native N", "C:\\n.exe"}, {"Wow A", blanks}, {"Wow Z", blanks}};
  EXPECT_EQ(info::ReadInstalledPrograms(registry_), expected);

  // A view whose Uninstall key does not open leaves the other view's programs.
  ASSERT_TRUE(
      registry_.Protect(reg::hive::kLocalMachine, kUninstall, MemoryRegistry::Protection::kDenied));
  // With the native key denied, only the 32-bit view is listed.
  const std::vector<InstalledProgram> only32 = {{"Wow A", blanks}, {"Wow Z", blanks}};
  EXPECT_EQ(info::ReadInstalledPrograms(registry_), only32);
  EXPECT_EQ(registry_.OpenHandles(), 0u);
}

}  // namespace
