/*
 * Reads a decimal 32-bit integer with optional surrounding whitespace and one sign, reporting
 * failure by result or by exception.
 */
#include "engine/Parse.h"

#include <limits>

namespace engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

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
  // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  for (; i < end; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Checking after each digit stops long input before the 64-bit value can overflow.
    if (value > limit) return false;
  }
  // Written only on success; a failed parse leaves the caller's value alone.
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

}  // namespace engine
