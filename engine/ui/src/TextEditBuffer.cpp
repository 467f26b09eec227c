/*
 * Edits a one-line UTF-8 text with a caret and an anchor, both byte offsets, and the selection is
 * what lies between them. A move sets the caret and brings the anchor along unless it extends the
 * selection; an edit leaves both at one point. Insert filters what is typed, and Assign fills the
 * buffer through the same filter.
 */
#include "engine/Ui/TextEditBuffer.h"

#include "engine/Ui/Utf8Boundaries.h"

namespace engine {
namespace {

bool IsControlCharacter(std::string_view ch) {
  // Reads the first byte unchecked, so ch must not be empty; Insert passes at least one byte.
  const unsigned char first = static_cast<unsigned char>(ch[0]);
  return first < 0x20 || first == 0x7F;  // newlines included: the field has one line
}

// Whether a number field takes `ch` at `at` in `text`: digits, and one minus sign in front.
bool NumberTakes(std::string_view ch, const std::string& text, size_t at) {
  const bool signFirst = !text.empty() && text[0] == '-';
  if (ch == "-") return at == 0 && !signFirst;
  // A digit is refused in front of a leading minus, so typing 5 at the start of -12 cannot make
  // 5-12.
  return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9' && !(at == 0 && signFirst);
}

}  // namespace

std::string_view TextEditBuffer::SelectedText() const {
  return std::string_view(text_).substr(selectionBegin(), selectionEnd() - selectionBegin());
}

// The old text goes first, so the limits count from empty, and a text that is wholly refused
// leaves the buffer empty. The view must not point into this buffer, which is cleared before it is
// read.
void TextEditBuffer::Assign(std::string_view text, const TextLimits& limits) {
  text_.clear();
  caret_ = anchor_ = 0;
  Insert(text, limits);
}

void TextEditBuffer::MoveLeft(bool extend) {
  // Without extend, a selection collapses to its edge instead of moving one character on: with 2
  // to 5 selected, left goes to 2 and right to 5.
  if (HasSelection() && !extend) return MoveTo(selectionBegin(), false);
  MoveTo(utf8::PreviousBoundary(text_, caret_), extend);
}

void TextEditBuffer::MoveRight(bool extend) {
  if (HasSelection() && !extend) return MoveTo(selectionEnd(), false);
  MoveTo(utf8::NextBoundary(text_, caret_), extend);
}

void TextEditBuffer::MoveHome(bool extend) { MoveTo(0, extend); }
void TextEditBuffer::MoveEnd(bool extend) { MoveTo(text_.size(), extend); }

void TextEditBuffer::MoveTo(size_t at, bool extend) {
  // Snapped back to a boundary, so a later insert or erase does not split a character.
  caret_ = utf8::BoundaryAtOrBefore(text_, at);
  if (!extend) anchor_ = caret_;
}

void TextEditBuffer::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

bool TextEditBuffer::Backspace() {
  if (DeleteSelection()) return true;
  if (caret_ == 0) return false;
  Erase(utf8::PreviousBoundary(text_, caret_), caret_);
  return true;
}

bool TextEditBuffer::Delete() {
  if (DeleteSelection()) return true;
  if (caret_ == text_.size()) return false;
  Erase(caret_, utf8::NextBoundary(text_, caret_));
  return true;
}

bool TextEditBuffer::DeleteSelection() {
  if (!HasSelection()) return false;
  Erase(selectionBegin(), selectionEnd());
  return true;
}

void TextEditBuffer::Erase(size_t begin, size_t end) {
  text_.erase(begin, end - begin);
  caret_ = anchor_ = begin;
}

// Replaces the selection with the characters the limits accept. The work is done on a copy, so if
// none is accepted the text and the selection stay as they were.
bool TextEditBuffer::Insert(std::string_view typed, const TextLimits& limits) {
  // Judged against the text as it will be once the selection is gone.
  std::string text = text_;
  size_t at = selectionBegin();
  text.erase(at, selectionEnd() - at);
  int count = utf8::CodePointCount(text);
  bool keptAny = false;
  for (size_t i = 0; i < typed.size();) {
    const size_t next = utf8::NextBoundary(typed, i);
    const std::string_view ch = typed.substr(i, next - i);
    i = next;
    const int chCount = utf8::CodePointCount(ch);
    // Stops instead of skipping, so a shorter character further on cannot slip in. With a limit of
    // 5 and 4 code points present, a letter with a combining accent counts 2 and ends the input. A
    // limit of 0 or less means none.
    if (limits.characterLimit > 0 && count + chCount > limits.characterLimit) break;
    if (IsControlCharacter(ch)) continue;
    if (limits.contentType == InputContentType::IntegerNumber && !NumberTakes(ch, text, at)) continue;
    text.insert(at, ch);
    at += ch.size();
    count += chCount;
    keptAny = true;
  }
  if (!keptAny) return false;
  text_ = std::move(text);
  caret_ = anchor_ = at;
  return true;
}

}  // namespace engine
