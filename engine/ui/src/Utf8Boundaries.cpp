#include "engine/Ui/Utf8Boundaries.h"

namespace engine::utf8 {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the code point at `at`: its lead byte's count, cut short at a byte that does
// not continue it.
size_t CodePointLength(std::string_view text, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  size_t length = 1;
  while (length < wanted && at + length < text.size() && IsContinuationByte(text[at + length])) ++length;
  return length;
}

char32_t CodePointAt(std::string_view text, size_t at) {
  const size_t length = CodePointLength(text, at);
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (length == 1) return lead;
  char32_t value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return value;
}

// Marks drawn onto the character before them: combining accents, the kana voicing marks,
// variation selectors and skin tones.
bool Combines(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0x3099 || c == 0x309A || (c >= 0x1F3FB && c <= 0x1F3FF);
}

// The start of the code point that ends at `at` (> 0).
size_t PreviousCodePoint(std::string_view text, size_t at) {
  size_t start = at - 1;
  while (start > 0 && at - start < 4 && IsContinuationByte(text[start])) --start;
  // Stray continuation bytes stand alone.
  return start + CodePointLength(text, start) == at ? start : at - 1;
}

}  // namespace

size_t NextBoundary(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  at += CodePointLength(text, at);
  while (at < text.size() && Combines(CodePointAt(text, at))) at += CodePointLength(text, at);
  return at;
}

size_t PreviousBoundary(std::string_view text, size_t at) {
  at = BoundaryAtOrBefore(text, at);
  if (at == 0) return 0;
  size_t start = PreviousCodePoint(text, at);
  while (start > 0 && Combines(CodePointAt(text, start))) start = PreviousCodePoint(text, start);
  return start;
}

size_t BoundaryAtOrBefore(std::string_view text, size_t at) {
  if (at >= text.size()) return text.size();
  size_t boundary = 0;
  for (size_t next = 0; (next = NextBoundary(text, boundary)) <= at && next > boundary;) boundary = next;
  return boundary;
}

int CodePointCount(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); at += CodePointLength(text, at)) ++count;
  return count;
}

}  // namespace engine::utf8
