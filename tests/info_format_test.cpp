// The number and text layouts the information views share.
#include "info/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using info::NumberSeparators;
// Thousands separator first, decimal separator second.
const NumberSeparators kEnglish{",", "."};
const NumberSeparators kGerman{".", ","};

// Each run of '@' is filled right-aligned with the text and padded with spaces, and the other
// pattern characters are kept, so "768" in four positions gets one leading space. Text longer than
// the run replaces the whole run: "12345" stays whole and "1200" pushes " Hz" right. An empty
// pattern gives the text alone.
TEST(FormatAt, FillsThePositionsFromTheRightAndNeverCuts) {
  struct Case {
    const char* text;
    const char* pattern;
    const char* shown;
  };
  const Case cases[] = {
      {"1024", "@@@@", "1024"},
      {"768", "@@@@", " 768"},
      {"", "@@@@", "    "},
      {"True Color", "@@@@@@@@@@@@@  ", "   True Color  "},
      {"", "@@@@@@@@@@@@@  ", "               "},
      {"60", "@@@ Hz", " 60 Hz"},
      {"0", "@@@ Hz", "  0 Hz"},
      {"12345", "@@@@", "12345"},
      {"1200", "@@@ Hz", "1200 Hz"},
      {"x", "", "x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(info::FormatAt(c.text, c.pattern), c.shown) << c.text << " in " << c.pattern;
}

// 511/1024 is 0.499 and rounds to 0, while 512/1024 is exactly a half and rounds to 1. Likewise
// 2559 and 2560 give 2.499 and 2.5.
TEST(RoundedQuotient, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(info::RoundedQuotient(511, 1024), 0u);
  EXPECT_EQ(info::RoundedQuotient(512, 1024), 1u);
  EXPECT_EQ(info::RoundedQuotient(2559, 1024), 2u);
  EXPECT_EQ(info::RoundedQuotient(2560, 1024), 3u);
  // RoundedHundredths scales by 100 first, so 5 of 1000 is 0.5 hundredths, rounded to 1.
  // UINT64_MAX over 2^30 is just under 2^34, 17179869184, and times 100 it rounds to
  // 1717986918400.
  EXPECT_EQ(info::RoundedHundredths(5, 1000), 1u);
  EXPECT_EQ(info::RoundedHundredths(4, 1000), 0u);
  // No overflow on the way, even for the largest count.
  EXPECT_EQ(info::RoundedHundredths(UINT64_MAX, 1073741824), 1717986918400u);
}

// GroupedWhole shows zero as an empty string. GroupedHundredths reads the value as hundredths, so
// 5 is ".05", with no zero before the separator.
TEST(GroupedNumbers, PutTheUsersSeparatorsBetweenGroupsOfThree) {
  struct Case {
    std::uint64_t value;
    const char* whole;       // "###,###,###,###"
    const char* hundredths;  // "#,##.00" of value / 100
  };
  const Case cases[] = {
      {0, "", ".00"},
      {5, "5", ".05"},
      {50, "50", ".50"},
      {100, "100", "1.00"},
      {999, "999", "9.99"},
      {1000, "1,000", "10.00"},
      {100000, "100,000", "1,000.00"},
      {123456789, "123,456,789", "1,234,567.89"},
      {UINT64_MAX, "18,446,744,073,709,551,615", "184,467,440,737,095,516.15"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(info::GroupedWhole(c.value, kEnglish), c.whole) << c.value;
    EXPECT_EQ(info::GroupedHundredths(c.value, kEnglish), c.hundredths) << c.value;
  }
  // Separators come from the argument, so the German pair swaps the roles of '.' and ','.
  EXPECT_EQ(info::GroupedWhole(1234567, kGerman), "1.234.567");
  EXPECT_EQ(info::GroupedHundredths(123456789, kGerman), "1.234.567,89");
  // The separator string is inserted as given. The literal is split so that the digits after the
  // hex escape are not read as part of it.
  EXPECT_EQ(info::GroupedHundredths(123456789, {"\xA0", ","}),
            "1\xA0"
            "234\xA0"
            "567,89");
}

// Whole values show no decimals and no grouping, and fractions show only the digits they need,
// with the argument's decimal separator. 1/1024 is exactly 0.0009765625 in binary floating point.
TEST(PlainDecimal, ShowsOnlyTheDecimalsItNeeds) {
  EXPECT_EQ(info::PlainDecimal(1024, kEnglish), "1024");
  EXPECT_EQ(info::PlainDecimal(16777216, kEnglish), "16777216");
  EXPECT_EQ(info::PlainDecimal(2097151.5, kEnglish), "2097151.5");
  EXPECT_EQ(info::PlainDecimal(2097151.5, kGerman), "2097151,5");
  EXPECT_EQ(info::PlainDecimal(1.0 / 1024, kEnglish), "0.0009765625");
  EXPECT_EQ(info::PlainDecimal(0, kEnglish), "0");
}

}  // namespace
