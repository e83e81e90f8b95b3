// The version block of the built Dranwick.exe, read as Windows reads it: the
// numbers and texts must say the project's version (the about box shows it
// from the same generated header).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::string g_program;  // the executable to read, from the command line

class VersionResource : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(g_program.empty()) << "usage: version_resource_test DRANWICK.exe";
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(g_program.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version block in " << g_program;
    block_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoA(g_program.c_str(), 0, size, block_.data()));
  }

  std::string Text(const char* name) {
    const std::string path = std::string("\\StringFileInfo\\040904B0\\") + name;
    char* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block_.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) ||
        !text)
      return "<none>";
    return text;
  }

  std::vector<char> block_;
};

TEST_F(VersionResource, NumbersSayTheProjectVersion) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block_.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), DRANWICK_VERSION_MAJOR);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), DRANWICK_VERSION_MINOR);
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionResource, TextsSayTheProjectVersion) {
  EXPECT_EQ(Text("ProductVersion"), DRANWICK_VERSION);
  EXPECT_EQ(Text("FileVersion"), DRANWICK_VERSION ".0.0");
  EXPECT_EQ(Text("ProductName"), "Dranwick");
  EXPECT_EQ(Text("OriginalFilename"), "Dranwick.exe");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) g_program = argv[1];
  return RUN_ALL_TESTS();
}
