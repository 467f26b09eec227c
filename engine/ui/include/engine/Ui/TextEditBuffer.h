// The text of a one-line field being edited: the caret, the selection (from an anchor to the
// caret) and the edits a player makes with them. Positions are byte offsets that always stand
// between whole characters (see Utf8Boundaries.h). Typed and pasted text goes through the
// field's limits: its content type and its character limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

enum class InputContentType { Standard, IntegerNumber };

struct TextLimits {
  int characterLimit = 0;  // code points; 0: no limit
  InputContentType contentType = InputContentType::Standard;
};

class TextEditBuffer {
 public:
  const std::string& text() const { return text_; }
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  size_t selectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::string_view SelectedText() const;

  // The whole text replaced by what `limits` keep of `text`; the caret at its end.
  void Assign(std::string_view text, const TextLimits& limits);

  // Caret moves; `extend` keeps the anchor, so the selection grows or shrinks. Without it a
  // move left or right first collapses a selection to its near end.
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  void MoveHome(bool extend);
  void MoveEnd(bool extend);
  // To the boundary at or before `at`.
  void MoveTo(size_t at, bool extend);
  void SelectAll();

  // The edits return whether the text changed.
  // Removes the selection, else the character before the caret.
  bool Backspace();
  // Removes the selection, else the character after the caret.
  bool Delete();
  bool DeleteSelection();
  // Replaces the selection with what `limits` keep of `typed`. When they keep nothing the
  // selection stays, so a stray letter in a number field does not wipe what was chosen.
  bool Insert(std::string_view typed, const TextLimits& limits);

 private:
  void Erase(size_t begin, size_t end);

  std::string text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
};

}  // namespace engine
