// How the information views lay out numbers and texts: the fixed-width "@"
// patterns, whole numbers with thousands separators, two-decimal figures and
// plain decimals, each with the user's separators.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace info {

// The user's number separators; either may be longer than one character.
struct NumberSeparators {
  std::string thousands = ",";
  std::string decimal = ".";
};

// Fills each "@" of `pattern` with one character of `text`, from the right;
// positions left over on the left become blanks, and the other characters of
// the pattern stand as they are. A text longer than the positions is not cut:
// its extra characters stand before the first position.
std::string FormatAt(std::string_view text, std::string_view pattern);

// count / divisor rounded half away from zero to a whole number, and to
// hundredths. Exact for every count (divisors up to 2^32), with no floating
// point on the way.
std::uint64_t RoundedQuotient(std::uint64_t count, std::uint64_t divisor);
std::uint64_t RoundedHundredths(std::uint64_t count, std::uint64_t divisor);

// The pattern "###,###,###,###": groups of three digits, and the empty text
// for 0.
std::string GroupedWhole(std::uint64_t value, const NumberSeparators& separators);

// The pattern "#,##.00" for hundredths / 100: grouped whole digits, then two
// decimals, with no leading zero below 1 (50 hundredths is ".50").
std::string GroupedHundredths(std::uint64_t hundredths, const NumberSeparators& separators);

// A number with only the decimals it needs (at most 15 significant digits)
// and no group separators: 1024 gives "1024", 1.5 gives "1.5".
std::string PlainDecimal(double value, const NumberSeparators& separators);

}  // namespace info
