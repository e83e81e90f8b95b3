// Elevation read from real tokens under Wine, which runs its programs with an
// administrator's full token and links it to a limited one, as Windows does
// for an administrator who confirmed the elevation.
#include "services/token_elevation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "services/win32_handles.h"

namespace {

TEST(TokenElevation, TheFullTokenIsElevatedAndItsLimitedTwinIsNot) {
  HANDLE opened = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened));
  const win32::UniqueHandle token(opened);
  TOKEN_ELEVATION_TYPE type{};
  DWORD size = 0;
  ASSERT_TRUE(GetTokenInformation(token.get(), TokenElevationType, &type, sizeof type, &size));
  ASSERT_EQ(type, TokenElevationTypeFull);
  EXPECT_TRUE(win32::TokenIsElevated(token.get()));
  EXPECT_TRUE(win32::RunsElevated());

  TOKEN_LINKED_TOKEN linked{};
  ASSERT_TRUE(GetTokenInformation(token.get(), TokenLinkedToken, &linked, sizeof linked, &size));
  const win32::UniqueHandle limited(linked.LinkedToken);
  EXPECT_FALSE(win32::TokenIsElevated(limited.get()));
  EXPECT_FALSE(win32::TokenIsElevated(nullptr));  // no token: not elevated
}

}  // namespace
