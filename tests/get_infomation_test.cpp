// System facts, checked against the platform itself under Wine.
#include "services/get_infomation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Sets an environment variable for the object's lifetime and restores the old value on
// destruction. If the old value was unset, the variable is removed instead. A value of MAX_PATH
// characters or more is not saved, so it is removed too.
class EnvironmentOverride {
 public:
  EnvironmentOverride(const char* name, const char* value) : name_(name) {
    char old[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA(name, old, MAX_PATH);
    // GetEnvironmentVariableA returns 0 when the variable is unset, and the size it needs when the
    // buffer is too small; both cases leave `saved_` empty.
    if (length > 0 && length < MAX_PATH) saved_ = std::string(old, length);
    SetEnvironmentVariableA(name, value);
  }
  // A null value makes SetEnvironmentVariableA delete the variable.
  ~EnvironmentOverride() { SetEnvironmentVariableA(name_, saved_ ? saved_->c_str() : nullptr); }
  // Copying is deleted so that the restore happens only once.
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(GetInfomation, TempDirDropsTrailingBackslashesAndMakesTheFolder) {
  char base[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, base), 0u);
  const std::string folder =
      std::string(base) + "dranwick-temp-" + std::to_string(GetCurrentProcessId());
  // Removes any leftover folder, so the check after the call can show that TempDir created it.
  RemoveDirectoryA(folder.c_str());
  {
    // TEMP ends in two backslashes, and TempDir must return the folder without either.
    EnvironmentOverride temp("TEMP", (folder + "\\\\").c_str());
    EXPECT_EQ(GetInfomation().TempDir(), folder);
  }
  EXPECT_TRUE(IsFolder(folder));
  RemoveDirectoryA(folder.c_str());

  // With TEMP unset, TempDir is expected to give "".
  EnvironmentOverride unset("TEMP", nullptr);
  EXPECT_EQ(GetInfomation().TempDir(), "");
}

TEST(GetInfomation, EnvironmentFactsFollowTheVariables) {
  EnvironmentOverride user("USERNAME", "tester");
  EXPECT_EQ(GetInfomation().GetUSERNAME(), "tester");
  EnvironmentOverride drive("SYSTEMDRIVE", nullptr);
  EXPECT_EQ(GetInfomation().GetSystemDrive(), "");
  char windir[MAX_PATH];
  const DWORD length = GetEnvironmentVariableA("windir", windir, MAX_PATH);
  EXPECT_EQ(GetInfomation().GetWinDir(), std::string(windir, length));
}

TEST(GetInfomation, SystemDirIsThePlatformsFolder) {
  char expected[MAX_PATH];
  const UINT length = GetSystemDirectoryA(expected, MAX_PATH);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(GetInfomation().SystemDir(), std::string(expected, length));
}

TEST(GetInfomation, LanguageIsTheEnglishName) {
  char expected[100] = {};
  // The buffer is zeroed, so `expected` is "" if the call fails; the emptiness check then catches
  // that.
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, expected, 99);
  const std::string language = GetInfomation().GetLanguage();
  EXPECT_EQ(language, expected);
  EXPECT_FALSE(language.empty());
}

TEST(GetInfomation, ComputerNameHasNoTrailingBlanksOrNul) {
  char expected[MAX_COMPUTERNAME_LENGTH + 1];
  // The size goes in as the buffer length in characters and comes back as the name's length
  // without the terminator.
  DWORD size = sizeof expected;
  ASSERT_TRUE(GetComputerNameA(expected, &size));
  // The name starts as "previous" to show that the call replaces it, returning 0.
  std::string name = "previous";
  EXPECT_EQ(GetInfomation().NameOfTheComputer(name), 0);
  EXPECT_EQ(name, std::string(expected, size));
  // The two-character string holds a blank and a NUL, so this finds either one.
  EXPECT_EQ(name.find_first_of(std::string(" \0", 2)), std::string::npos);
}

}  // namespace
