/*
 * Converts between text and numbers under fixed rules. The TryParse functions return false on bad
 * or out-of-range text and leave `out` untouched; ParseInt32 turns that into a FormatException.
 * Integers may have blanks around them and a leading plus, floats may not. FormatFloat writes a
 * finite value as short text that reads back as the same float.
 */
#include "engine/Parse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits from `i`; returns how many there were.
size_t SkipDigits(std::string_view text, size_t& i) {
  const size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}

// The decimal form TryParseFloat accepts, checked before strtof sees it: strtof alone would also
// take blanks, hexadecimal, inf and nan.
bool IsDecimalFloat(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  // Digits on both sides of the point are counted together, so "5." and ".5" pass but "." does
  // not.
  size_t digits = SkipDigits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += SkipDigits(text, i);
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (SkipDigits(text, i) == 0) return false;
  }
  return i == text.size();
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& out) {
  size_t i = 0, end = text.size();
  while (i < end && IsSpace(text[i])) ++i;
  while (end > i && IsSpace(text[end - 1])) --end;
  if (i == end) return false;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  if (i == end) return false;
  int64_t value = 0;
  // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not. The
  // limit is held in 64 bits because its negative form does not fit an int32_t.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  for (; i < end; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value stays below about ten times the limit and cannot overflow
    // 64 bits however long the text is.
    if (value > limit) return false;
  }
  out = static_cast<int32_t>(negative ? -value : value);
  return true;
}

int32_t ParseInt32(std::string_view text) {
  int32_t value = 0;
  if (!TryParseInt32(text, value)) {
    throw FormatException("Input string was not in a correct format: \"" + std::string(text) + "\"");
  }
  return value;
}

bool TryParseFloat(std::string_view text, float& out) {
  if (!IsDecimalFloat(text)) return false;
  // strtof needs a null-terminated string, which a string_view does not promise.
  const std::string terminated(text);
  const float value = std::strtof(terminated.c_str(), nullptr);
  // Text such as "1e99" has the right form but overflows to infinity, so it is refused here.
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

std::string FormatFloat(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  // The fewest significant digits that read back as the same float (nine always do) ...
  char scientific[32];
  int digits = 1;
  for (; digits < std::numeric_limits<float>::max_digits10; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
  }
  // Needed when no shorter form matched: the loop then ends with digits at nine while the buffer
  // still holds the eight-digit text.
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
  // ... written plainly or with an exponent, whichever is shorter ("960", "0.1", "1e+10").
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  char plain[64];
  // For 960 the loop stops at "9.6e+02": two digits and exponent 2 give max(0, -1) = 0 decimals,
  // hence "960". For 0.1 it is one digit and exponent -1, so one decimal.
  std::snprintf(plain, sizeof plain, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(value));
  return std::strlen(plain) <= std::strlen(scientific) ? plain : scientific;
}

}  // namespace engine
