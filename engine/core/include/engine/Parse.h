// Checked number parsing: data-driven numbers never go through an unchecked conversion.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Thrown when text is not a number of the expected form.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A decimal 32-bit integer: optional white space (blank, tab, CR, LF, VT, FF), an optional
// sign, decimal digits, optional white space. Anything else, or a value outside 32 bits, throws.
int32_t ParseInt32(std::string_view text);

// Like ParseInt32 but answers instead of throwing.
bool TryParseInt32(std::string_view text, int32_t& out);

// A finite decimal float, whole text: an optional minus, digits with an optional fraction, an
// optional exponent ("-12.5", ".5", "3e-2"). No blanks, plus sign, hexadecimal, inf or nan.
bool TryParseFloat(std::string_view text, float& out);

// The shortest decimal text that reads back as exactly `value` ("5", "0.1", "1e+10").
std::string FormatFloat(float value);

}  // namespace engine
