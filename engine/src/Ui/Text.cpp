/*
 * Holds a text with its style and draws it, shrunk to its rect if asked, with an optional caret.
 * Setters ignore unchanged values; a change that can alter the measured size drops the cached fit
 * and marks the scene dirty, and the next draw fits again.
 */
#include "engine/Ui/Text.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {
namespace {
constexpr float kCaretWidth = 3;
}

Text::Text() { SetColor(style_.color); }

void Text::TextChanged() {
  fitValid_ = false;
  Scene::MarkDirty();
}

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  TextChanged();
}

void Text::SetFontSize(float size) {
  if (style_.fontSize == size) return;
  style_.fontSize = size;
  TextChanged();
}

void Text::SetAlignment(TextAlignX x, TextAlignY y) {
  if (style_.alignX == x && style_.alignY == y) return;
  style_.alignX = x;
  style_.alignY = y;
  TextChanged();
}

void Text::SetWrap(bool wrap) {
  if (style_.wrap == wrap) return;
  style_.wrap = wrap;
  TextChanged();
}

void Text::SetBold(bool bold) {
  if (style_.bold == bold) return;
  style_.bold = bold;
  TextChanged();
}

void Text::SetLanguage(std::string language) {
  if (style_.language == language) return;
  style_.language = std::move(language);
  TextChanged();
}

void Text::SetAutoShrink(bool enabled, float minFontSize) {
  if (autoShrink_ == enabled && minFontSize_ == minFontSize) return;
  autoShrink_ = enabled;
  minFontSize_ = minFontSize;
  TextChanged();
}

// The caret takes no part in measuring, so the cached fit stays valid.
void Text::SetCaretVisible(bool visible) {
  if (caretVisible_ == visible) return;
  caretVisible_ = visible;
  Scene::MarkDirty();
}

// Measures at the set font size, not the shrunk one.
Vector2 Text::PreferredSize(Renderer& renderer, float maxWidth) const {
  return renderer.MeasureText(text_, style_, maxWidth);
}

float Text::FittedFontSize(Renderer& renderer, const Rect& rect) {
  if (!autoShrink_ || text_.empty()) return style_.fontSize;
  Vector2 size{rect.width, rect.height};
  // Only the rect's size is compared, so moving the text keeps the fit.
  if (fitValid_ && fitFor_ == size) return fittedSize_;
  // Step down a pixel at a time: measuring is cached by the renderer and this runs only when
  // the text or its rect changed.
  TextStyle probe = style_;
  while (probe.fontSize > minFontSize_) {
    Vector2 measured = renderer.MeasureText(text_, probe, rect.width);
    if (measured.x <= rect.width && measured.y <= rect.height) break;
    // Clamped so a fractional step cannot pass the minimum: 20.5 with a minimum of 20 goes to 20,
    // not 19.5. The minimum is used even if the text still overflows.
    probe.fontSize = std::max(minFontSize_, probe.fontSize - 1);
  }
  fitValid_ = true;
  fitFor_ = size;
  fittedSize_ = probe.fontSize;
  return fittedSize_;
}

void Text::Draw(Renderer& renderer, const Rect& rect, Color color) {
  // The fitted size is put into the style only while drawing, so that text and caret agree on it.
  const float setSize = style_.fontSize;
  style_.fontSize = FittedFontSize(renderer, rect);
  style_.color = color;
  if (!text_.empty()) renderer.DrawText(text_, rect, style_);
  if (caretVisible_) {
    // Editing happens at the end of the text, so the caret sits after the last character.
    Vector2 extent = text_.empty() ? Vector2{0, style_.fontSize} : renderer.MeasureText(text_, style_, rect.width);
    float x = rect.x;
    // Centred text ends half its width right of the middle: x 100, width 200 and extent 80 give
    // 240.
    if (style_.alignX == TextAlignX::Center) x = rect.x + (rect.width + extent.x) / 2;
    if (style_.alignX == TextAlignX::Right) x = rect.xMax();
    if (style_.alignX == TextAlignX::Left) x = rect.x + extent.x;
    float h = style_.fontSize * 1.2f;
    float y = rect.y + (rect.height - h) / 2;
    // World y grows upwards, so the top is yMax and the caret hangs below it.
    if (style_.alignY == TextAlignY::Top) y = rect.yMax() - h;
    if (style_.alignY == TextAlignY::Bottom) y = rect.y;
    renderer.FillRect({x, y, kCaretWidth, h}, color);
  }
  // Without this the shrunk size would become the set size, and the text could not grow back in a
  // larger rect.
  style_.fontSize = setSize;
}

}  // namespace engine
