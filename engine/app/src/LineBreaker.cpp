#include "engine/app/LineBreaker.h"

#include <cstdint>
#include <optional>

namespace engine::app {
namespace {

struct CodePoint {
  uint32_t value;
  size_t length;
};

// One code point at `at`; a broken sequence counts as one byte so layout never stalls.
CodePoint Decode(std::string_view s, size_t at) {
  const auto lead = static_cast<unsigned char>(s[at]);
  size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || at + length > s.size()) return {0xFFFD, 1};
  uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(s[at + k]);
    if ((c & 0xC0) != 0x80) return {0xFFFD, 1};
    value = (value << 6) | (c & 0x3F);
  }
  return {value, length};
}

bool IsBlank(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without blanks between words: a line may break between any two characters.
bool BreaksAnywhere(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsSmallKana(uint32_t c) {
  switch (c) {
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083: case 0x3085:
    case 0x3087: case 0x308E: case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3:
    case 0x30E3: case 0x30E5: case 0x30E7: case 0x30EE: case 0x30F5: case 0x30F6:
      return true;
    default:
      return false;
  }
}

// Punctuation that must not start a line, and brackets that must not end one.
bool NoBreakBefore(uint32_t c) {
  switch (c) {
    case ',': case '.': case '!': case '?': case ':': case ';': case ')': case ']': case '}':
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F: case 0xFF01:
    case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x3015: case 0x3009: case 0x300B: case 0x30FC:
    case 0x2026: case 0x3005: case 0x309D: case 0x309E: case 0x30FD: case 0x30FE:
      return true;
    default:
      return IsSmallKana(c);
  }
}

bool NoBreakAfter(uint32_t c) {
  switch (c) {
    case '(': case '[': case '{': case 0xFF08: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3008:
    case 0x300A:
      return true;
    default:
      return false;
  }
}

// A place where a line may end: the line stops at `end`, the next starts at `next`.
struct Break {
  size_t end, next;
};

class ParagraphBreaker {
 public:
  ParagraphBreaker(std::string_view text, size_t begin, size_t end, float maxWidth, const MeasureWidth& measure,
                   std::vector<TextLine>& out)
      : text_(text), end_(end), contentEnd_(end), maxWidth_(maxWidth), measure_(measure), out_(out), lineStart_(begin) {
    while (contentEnd_ > begin && (text[contentEnd_ - 1] == ' ' || text[contentEnd_ - 1] == '\t')) --contentEnd_;
  }

  void Run() {
    size_t at = lineStart_;
    uint32_t previous = 0;  // 0 after a blank and at the line start
    while (at < contentEnd_) {
      const CodePoint c = Decode(text_, at);
      if (IsBlank(c.value)) {
        size_t next = at;
        while (next < contentEnd_ && IsBlank(Decode(text_, next).value)) next += Decode(text_, next).length;
        Offer({at, next});
        at = next;
        previous = 0;
        continue;
      }
      if (previous != 0 && (BreaksAnywhere(previous) || BreaksAnywhere(c.value)) && !NoBreakBefore(c.value) &&
          !NoBreakAfter(previous)) {
        Offer({at, at});
      }
      previous = c.value;
      at += c.length;
    }
    // Trailing blanks neither count toward the width nor start a line of their own.
    Offer({contentEnd_, end_});
    Emit({contentEnd_, end_});
  }

 private:
  float Width(size_t begin, size_t end) const { return measure_(text_.substr(begin, end - begin)); }

  void Offer(Break b) {
    if (b.end <= lineStart_ || Width(lineStart_, b.end) <= maxWidth_) {
      fit_ = b;
      return;
    }
    if (fit_) {
      Emit(*fit_);
      Offer(b);  // the same break, measured on the new line
      return;
    }
    // Nothing on this line fits: cut the word between characters.
    SplitOverlong(b.end);
    Offer(b);
  }

  void Emit(Break b) {
    // An empty paragraph still takes a line.
    if (b.end > lineStart_ || (b.next == end_ && !emitted_)) {
      out_.push_back({lineStart_, b.end, Width(lineStart_, b.end)});
      emitted_ = true;
    }
    lineStart_ = b.next;
    fit_.reset();
  }

  // Emits the longest run of whole characters from the line start that fits (at least one).
  void SplitOverlong(size_t until) {
    size_t cut = lineStart_ + Decode(text_, lineStart_).length;
    while (cut < until) {
      const size_t next = cut + Decode(text_, cut).length;
      if (Width(lineStart_, next) > maxWidth_) break;
      cut = next;
    }
    Emit({cut, cut});
  }

  std::string_view text_;
  size_t end_;
  size_t contentEnd_;  // before trailing blanks
  float maxWidth_;
  const MeasureWidth& measure_;
  std::vector<TextLine>& out_;
  size_t lineStart_;
  std::optional<Break> fit_;
  bool emitted_ = false;
};

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const MeasureWidth& measure) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  while (true) {
    size_t end = text.find_first_of("\r\n", begin);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    if (maxWidth <= 0) {
      lines.push_back({begin, end, begin == end ? 0.0f : measure(text.substr(begin, end - begin))});
    } else {
      ParagraphBreaker(text, begin, end, maxWidth, measure, lines).Run();
    }
    if (last) break;
    begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace engine::app
