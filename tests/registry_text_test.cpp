/*
 * Tests the registry text helpers against tables of inputs and answers. It covers reading a DWORD
 * from free text, cutting a string at its first NUL, and turning four bytes into a signed decimal.
 * It also covers how a RegData built from a number or from a text answers Text, IsNumber and
 * Dword.
 */
#include "services/registry_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(DwordFromText, ReadsTheNumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // The table fixes the reading rules. Text without a leading number gives 0. Reading stops at the
  // first character that cannot continue the number, so "0xffffffff" gives 0. Blanks anywhere are
  // skipped. Halves round to even. E or D starts an exponent, &H starts hex and &O or a bare &
  // starts octal. A result outside the signed 32-bit range gives nullopt, while hex up to eight
  // digits wraps, as "&hffffffff" gives -1.
  const Case cases[] = {
      {"0", 0},
      {"", 0},
      {"0xffffffff", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"12abc", 12},
      {"1,5", 1},
      {"+3", 3},
      {"-7", -7},
      {" 1 2 ", 12},
      {"\t4\n2", 42},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {".5", 0},
      {"0.51", 1},
      {"1e3", 1000},
      {"1 e 3", 1000},
      {"1E", 1},
      {"2D2", 200},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"-2147483648.5", INT32_MIN},  // half to even stays inside
      {"2147483647.5", std::nullopt},
      {"2147483648", std::nullopt},
      {"4294967197", std::nullopt},
      {"1e400", std::nullopt},
      {"&HFF", 255},
      {"&hffffffff", -1},
      {"&H100000000", std::nullopt},
      {"&O17", 15},
      {"&17", 15},
      {"&", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reg::DwordFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(VBString, KeepsTheCharactersBeforeTheFirstNul) {
  EXPECT_EQ(reg::VBString(std::string("abc\0def", 7)), "abc");
  EXPECT_EQ(reg::VBString(""), "");
  EXPECT_EQ(reg::VBString(std::string("\0abc", 4)), "");
  EXPECT_EQ(reg::VBString("abcdef"), "abcdef");
}

TEST(SignedDecimal, ReadsFourBytesAsASignedNumber) {
  EXPECT_EQ(reg::SignedDecimal({0xFF, 0xFF, 0xFF, 0xFF}), "-1");
  // The bytes are read low byte first: 0x0036EE80 is 3600000, and a set top bit, as in the last
  // case, gives a negative number.
  EXPECT_EQ(reg::SignedDecimal({0x80, 0xEE, 0x36, 0x00}), "3600000");
  EXPECT_EQ(reg::SignedDecimal({0x00, 0x00, 0x00, 0x80}), "-2147483648");
}

TEST(RegData, ANumberIsItsDecimalDigits) {
  EXPECT_EQ(reg::RegData(3600000).Text(), "3600000");
  EXPECT_EQ(reg::RegData(std::int64_t{-4}).Text(), "-4");
  EXPECT_EQ(reg::RegData("3600000").Text(), "3600000");
  EXPECT_TRUE(reg::RegData(10).IsNumber());
  EXPECT_EQ(reg::RegData(std::int64_t{-2147483648}).Dword(), INT32_MIN);
  EXPECT_EQ(reg::RegData(std::int64_t{4294967295}).Dword(), std::nullopt);
  // A text is read by the DWORD text rules, so "0x10" stops at the x and gives 0.
  EXPECT_EQ(reg::RegData("0x10").Dword(), 0);
  EXPECT_FALSE(reg::RegData("10").IsNumber());
}

}  // namespace
