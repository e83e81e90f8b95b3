/*
 * Converts between registry values and texts. RegData holds either a 64-bit number or a text. A
 * text becomes a signed 32-bit DWORD either by an &-prefixed radix reading or by a decimal reading
 * with rounding. Four raw little-endian bytes print back as a signed decimal.
 */
#include "services/registry_text.h"

#include <cctype>
#include <cstdint>
#include <cmath>
#include <cstdlib>

namespace reg {

std::string RegData::Text() const {
  if (const auto* number = std::get_if<std::int64_t>(&value_)) return std::to_string(*number);
  return std::get<std::string>(value_);
}

std::optional<std::int32_t> RegData::Dword() const {
  if (const auto* number = std::get_if<std::int64_t>(&value_)) {
    // Out of range answers nullopt rather than wrapping: 2147483648 fails and -2147483648 passes.
    if (*number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*number);
  }
  return DwordFromText(std::get<std::string>(value_));
}

std::string VBString(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

namespace {

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// &H1F, &O17 or &17: the digits read as an unsigned 32-bit pattern.
std::optional<std::int32_t> RadixNumber(std::string_view s) {
  // With no H or O after the &, the digits read in base 8, so "&17" is 15.
  unsigned base = 8;
  std::size_t i = 1;
  if (i < s.size() && (s[i] == 'H' || s[i] == 'h')) {
    base = 16;
    ++i;
  } else if (i < s.size() && (s[i] == 'O' || s[i] == 'o')) {
    ++i;
  }
  std::uint64_t value = 0;
  for (; i < s.size(); ++i) {
    const int digit = std::isxdigit(static_cast<unsigned char>(s[i]))
                          ? (IsDigit(s[i]) ? s[i] - '0' : (std::tolower(s[i]) - 'a' + 10))
                          : -1;
    // Reading stops at the first digit invalid for the base, so "&H1G" is 1. A pattern above 32
    // bits answers nullopt.
    if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
    value = value * base + static_cast<unsigned>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  // The pattern wraps to signed, so "&HFFFFFFFF" is -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The longest prefix of `s` that forms a decimal number, as text strtod reads.
std::string DecimalPrefix(std::string_view s) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i > start;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool any = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    any = digits() || any;
  }
  // A text with no digits reads as zero, so "abc" gives 0 rather than failing.
  if (!any) return "0";
  std::string number(s.substr(0, i));
  // An exponent written with D or E becomes e for strtod, so "1.5D2" reads as 150. An exponent
  // letter with no digits after it is left off.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t exponentDigits = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > exponentDigits) {
      number += 'e';
      number += s.substr(i + 1, j - i - 1);
    }
  }
  return number;
}

}  // namespace

std::optional<std::int32_t> DwordFromText(std::string_view text) {
  std::string s;
  // Blanks anywhere are dropped, so " 1 000 " reads as 1000.
  for (char c : text)
    if (!IsIgnoredBlank(c)) s += c;
  if (!s.empty() && s[0] == '&') return RadixNumber(s);

  const double value = std::strtod(DecimalPrefix(s).c_str(), nullptr);
  const double rounded = std::nearbyint(value);  // the default mode rounds half to even
  // A huge exponent gives infinity, which fails this range check and answers nullopt.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

std::string SignedDecimal(const std::uint8_t (&bytes)[4]) {
  // Bytes are little-endian: {0xFF,0xFF,0xFF,0xFF} prints "-1" and {1,0,0,0} prints "1".
  const std::uint32_t raw =
      bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
  return std::to_string(static_cast<std::int32_t>(raw));
}

}  // namespace reg
