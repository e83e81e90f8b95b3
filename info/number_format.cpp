/*
 * Formats numbers and texts for the information views, with floating point only in PlainDecimal.
 * The rounding helpers turn byte counts into whole or hundredth units, the grouping helpers insert
 * the thousands and decimal separators, and FormatAt right-aligns a text into the '@' positions of
 * a pattern.
 */
#include "info/number_format.h"

#include <cstdio>

namespace info {
namespace {

std::string Grouped(std::uint64_t value, const std::string& thousands) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit whose count of digits to its right is a multiple of
    // three: 1234567 becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += thousands;
    text += digits[i];
  }
  return text;
}

}  // namespace

std::string FormatAt(std::string_view text, std::string_view pattern) {
  std::size_t positions = 0;
  for (char c : pattern) positions += c == '@' ? 1 : 0;
  const std::size_t shown = text.size() < positions ? text.size() : positions;
  // Only the rightmost characters that fit fill positions, and the rest are written before the
  // first one: "abc" in "(@@@@@)" gives "(  abc)", and "abcdefg" in "@@@" gives "abcdefg".
  const std::string_view overflow = text.substr(0, text.size() - shown);
  const std::string_view tail = text.substr(text.size() - shown);
  const std::size_t blanks = positions - shown;

  std::string result;
  std::size_t position = 0;
  for (char c : pattern) {
    if (c != '@') {
      result += c;
      continue;
    }
    if (position == 0) result += overflow;
    result += position < blanks ? ' ' : tail[position - blanks];
    ++position;
  }
  // A pattern without any '@' keeps the whole text, placed after the pattern.
  if (positions == 0) result += overflow;
  return result;
}

std::uint64_t RoundedQuotient(std::uint64_t count, std::uint64_t divisor) {
  const std::uint64_t whole = count / divisor;
  const std::uint64_t rest = count % divisor;
  // rest >= divisor - rest means rest * 2 >= divisor without the doubling that could overflow; 5 /
  // 2 gives 3.
  return whole + (rest >= divisor - rest ? 1 : 0);
}

std::uint64_t RoundedHundredths(std::uint64_t count, std::uint64_t divisor) {
  // Split first so that count * 100 cannot overflow.
  const std::uint64_t whole = count / divisor;
  const std::uint64_t rest = count % divisor;
  // rest is below divisor, so rest * 100 fits in 64 bits for divisors up to 2^32.
  return whole * 100 + RoundedQuotient(rest * 100, divisor);
}

std::string GroupedWhole(std::uint64_t value, const NumberSeparators& separators) {
  return value == 0 ? std::string{} : Grouped(value, separators.thousands);
}

std::string GroupedHundredths(std::uint64_t hundredths, const NumberSeparators& separators) {
  const std::uint64_t whole = hundredths / 100;
  const auto cents = static_cast<unsigned>(hundredths % 100);
  // 123456 hundredths gives "1,234.56"; the cents are always written as two digits, so 5
  // hundredths gives ".05".
  std::string text = whole == 0 ? std::string{} : Grouped(whole, separators.thousands);
  text += separators.decimal;
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

std::string PlainDecimal(double value, const NumberSeparators& separators) {
  char buffer[40];
  // %.15g switches to exponent form for very large or very small values, and that form then
  // appears here too; only the '.' is swapped for the user's separator.
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text;
  for (const char* c = buffer; *c; ++c) {
    if (*c == '.')
      text += separators.decimal;
    else
      text += *c;
  }
  return text;
}

}  // namespace info
