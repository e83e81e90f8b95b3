// How registry data turn into texts and texts into registry data: the rules
// every tweak's on-text and every written value are expressed in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace reg {

// What a write stores: a text, or a number whose text form is its decimal
// digits. Every conversion starts from the text form.
class RegData {
 public:
  RegData(std::string_view text) : value_(std::string(text)) {}  // NOLINT: implicit by design
  RegData(const std::string& text) : value_(text) {}             // NOLINT
  RegData(const char* text) : value_(std::string(text)) {}       // NOLINT
  RegData(std::int64_t number) : value_(number) {}               // NOLINT
  RegData(int number) : value_(std::int64_t{number}) {}          // NOLINT

  std::string Text() const;
  bool IsNumber() const { return std::holds_alternative<std::int64_t>(value_); }
  // As a DWORD: what the number rule makes of the text form, without building it
  // for a number; nullopt when out of the signed 32-bit range.
  std::optional<std::int32_t> Dword() const;

 private:
  std::variant<std::string, std::int64_t> value_;
};

// The characters before the first NUL; the whole text when there is none.
std::string VBString(std::string_view text);

// Reads a DWORD from a text: blanks, tabs and line feeds are ignored wherever
// they stand; then a signed decimal number with optional fraction and
// exponent (or &H hex / &O octal) is read from the start up to the first
// character that cannot continue it; a fraction rounds half to even. A text
// that does not begin with a number reads 0 ("0xffffffff" is 0). Answers
// nullopt when the number lies outside the signed 32-bit range.
std::optional<std::int32_t> DwordFromText(std::string_view text);

// Four little-endian bytes as signed decimal text (0xFFFFFFFF reads "-1").
std::string SignedDecimal(const std::uint8_t (&bytes)[4]);

}  // namespace reg
