// A text label: UTF-8 string, size, colour, alignment and wrapping. With auto-shrink the size
// steps down (not below the minimum) until the text fits its rect, so long translations fit.
#pragma once

#include <string>

#include "engine/Renderer.h"
#include "engine/Ui/Graphic.h"

namespace engine {

class Text : public Cloneable<Text, Graphic> {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return style_.fontSize; }
  void SetFontSize(float size);
  TextAlignX alignX() const { return style_.alignX; }
  TextAlignY alignY() const { return style_.alignY; }
  void SetAlignment(TextAlignX x, TextAlignY y);
  bool wrap() const { return style_.wrap; }
  void SetWrap(bool wrap);
  bool bold() const { return style_.bold; }
  void SetBold(bool bold);
  // fontconfig language tag for this label only (a language's own name on its button); empty:
  // the selected locale's.
  const std::string& language() const { return style_.language; }
  void SetLanguage(std::string language);
  bool autoShrink() const { return autoShrink_; }
  float minFontSize() const { return minFontSize_; }
  void SetAutoShrink(bool enabled, float minFontSize = 12);
  // The player's text size, 1 as designed: every auto-shrinking label asks for this much more,
  // then shrinks as far as it must to fit, so larger text never overflows.
  static void SetScale(float scale);
  static float Scale();

  // Space kept clear inside the rect, canvas units on each side (x left and right, y top and
  // bottom): a label that carries its own bubble or button art keeps off the art's edge.
  Vector2 padding() const { return padding_; }
  void SetPadding(Vector2 padding);
  // The part of `worldRect` the text is laid out in.
  Rect TextArea(const Rect& worldRect) const;

  // An input field's marks on its text: the caret and a highlight behind the selection.
  static constexpr size_t kNoCaret = static_cast<size_t>(-1);
  struct EditMarks {
    size_t caret = kNoCaret;  // byte offsets into the text; kNoCaret while the caret is hidden
    size_t selectionBegin = 0, selectionEnd = 0;
    bool operator==(const EditMarks&) const = default;
  };
  static constexpr Color kSelectionColor{0.36f, 0.6f, 1.0f, 0.4f};
  bool caretVisible() const { return marks_.caret != kNoCaret; }
  const EditMarks& editMarks() const { return marks_; }
  void SetEditMarks(const EditMarks& marks);
  // The caret position (a byte offset between whole characters) nearest to screen x `x` on
  // this label laid out in `worldRect`.
  size_t CaretIndexAt(Renderer& renderer, const Rect& worldRect, float x);

  // Laid-out size at the set font size; wrapped at `maxWidth` when the label wraps.
  Vector2 PreferredSize(Renderer& renderer, float maxWidth) const;
  // The font size in canvas units for an area of `area` canvas units drawn `scale` screen pixels
  // to the unit: the set size, or the shrunk one. Fitted in screen pixels, where the renderer
  // rounds sizes, so the text fits at every scale.
  float FittedFontSize(Renderer& renderer, Vector2 area, float scale = 1);

  void Draw(Renderer& renderer, const Rect& worldRect, Color color) override;
  Rect DrawnBounds(Renderer& renderer, const Rect& worldRect) override;
  uint64_t Appearance() const override;

 private:
  void TextChanged();
  // Marks are placed with `style_` at the drawn size. The caret before byte `index` (`to` ==
  // `from`), or the highlight across bytes [from, to).
  Rect MarkRect(Renderer& renderer, const Rect& area, float scale, size_t from, size_t to) const;
  float CaretX(Renderer& renderer, const Rect& area, size_t index) const;

  std::string text_;
  TextStyle style_;
  bool autoShrink_ = false;
  float minFontSize_ = 12;
  EditMarks marks_;
  Vector2 padding_{0, 0};
  // Auto-shrink result, valid while the text, style and rect size stay the same.
  bool fitValid_ = false;
  Vector2 fitFor_;
  float fitScale_ = 1;
  float fitTextScale_ = 1;
  float fittedSize_ = 0;
};

}  // namespace engine
