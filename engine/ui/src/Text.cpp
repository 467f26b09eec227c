#include "engine/Ui/Text.h"

#include <algorithm>
#include <functional>
#include <cmath>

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

void Text::SetPadding(Vector2 padding) {
  if (padding_ == padding) return;
  padding_ = padding;
  TextChanged();
}

Rect Text::TextArea(const Rect& worldRect) const {
  const float scale = std::abs(transform().lossyScale().y);
  const float x = std::min(padding_.x * scale, worldRect.width / 2), y = std::min(padding_.y * scale, worldRect.height / 2);
  return {worldRect.x + x, worldRect.y + y, worldRect.width - 2 * x, worldRect.height - 2 * y};
}

void Text::SetCaretVisible(bool visible) {
  if (caretVisible_ == visible) return;
  caretVisible_ = visible;
  Scene::MarkDirty();
}

Vector2 Text::PreferredSize(Renderer& renderer, float maxWidth) const {
  return renderer.MeasureText(text_, style_, maxWidth);
}

float Text::FittedFontSize(Renderer& renderer, Vector2 area, float scale) {
  if (!autoShrink_ || text_.empty()) return style_.fontSize;
  if (fitValid_ && fitFor_ == area && fitScale_ == scale) return fittedSize_;
  // The largest whole size from the minimum up that fits, found in a few measurements (the
  // renderer caches each one). This runs only when the text or its area changed.
  TextStyle probe = style_;
  auto fits = [&](float size) {
    probe.fontSize = size * scale;
    const Vector2 measured = renderer.MeasureText(text_, probe, area.x * scale);
    return measured.x <= area.x * scale && measured.y <= area.y * scale;
  };
  float size = style_.fontSize;
  if (!fits(size)) {
    float lo = std::min(minFontSize_, size), hi = size;  // lo is taken even when it does not fit
    while (hi - lo > 1) {
      const float mid = std::floor((lo + hi) / 2);
      if (fits(mid)) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    size = lo;
  }
  fitValid_ = true;
  fitFor_ = area;
  fitScale_ = scale;
  fittedSize_ = size;
  return fittedSize_;
}

void Text::Draw(Renderer& renderer, const Rect& worldRect, Color color) {
  const Rect rect = TextArea(worldRect);
  // Sizes are canvas units; the renderer draws in screen pixels.
  const float scale = std::abs(transform().lossyScale().y);
  if (scale <= 0) return;
  const float setSize = style_.fontSize;
  style_.fontSize = FittedFontSize(renderer, {rect.width / scale, rect.height / scale}, scale) * scale;
  style_.color = color;
  if (!text_.empty()) renderer.DrawText(text_, rect, style_);
  if (caretVisible_) renderer.FillRect(CaretRect(renderer, rect, scale), color);
  style_.fontSize = setSize;
}

Rect Text::DrawnBounds(Renderer& renderer, const Rect& worldRect) {
  const Rect rect = TextArea(worldRect);
  const float scale = std::abs(transform().lossyScale().y);
  if (scale <= 0) return {};
  const float setSize = style_.fontSize;
  style_.fontSize = FittedFontSize(renderer, {rect.width / scale, rect.height / scale}, scale) * scale;
  Rect bounds = worldRect;
  if (!text_.empty()) {
    // Placed as the renderer places it, with room for a glyph that leans past its advance.
    const Vector2 size = renderer.MeasureText(text_, style_, rect.width);
    float x = rect.x, y = rect.y;
    if (style_.alignX == TextAlignX::Center) x += (rect.width - size.x) / 2;
    if (style_.alignX == TextAlignX::Right) x = rect.xMax() - size.x;
    if (style_.alignY == TextAlignY::Middle) y += (rect.height - size.y) / 2;
    if (style_.alignY == TextAlignY::Top) y = rect.yMax() - size.y;
    const float marginX = 2 + style_.fontSize * 0.1f, marginY = 2;
    bounds = bounds.Union({x - marginX, y - marginY, size.x + 2 * marginX, size.y + 2 * marginY});
  }
  if (caretVisible_) bounds = bounds.Union(CaretRect(renderer, rect, scale));
  style_.fontSize = setSize;
  return bounds;
}

uint64_t Text::Appearance() const {
  uint64_t h = MixFloat(std::hash<std::string>{}(text_), style_.fontSize);
  h = Mix(h, static_cast<uint64_t>(style_.alignX) * 4 + static_cast<uint64_t>(style_.alignY));
  h = Mix(h, style_.wrap * 8 + style_.bold * 4 + autoShrink_ * 2 + caretVisible_);
  h = Mix(h, std::hash<std::string>{}(style_.language));
  h = MixFloat(h, minFontSize_);
  h = MixFloat(h, padding_.x);
  return MixFloat(h, padding_.y);
}

// Editing happens at the end of the text, so the caret sits after the last character.
Rect Text::CaretRect(Renderer& renderer, const Rect& rect, float scale) const {
  const float width = text_.empty() ? 0 : renderer.MeasureText(text_, style_, rect.width).x;
  float x = rect.x + width;
  if (style_.alignX == TextAlignX::Center) x = rect.x + (rect.width + width) / 2;
  if (style_.alignX == TextAlignX::Right) x = rect.xMax();
  const float h = style_.fontSize * 1.2f;
  float y = rect.y + (rect.height - h) / 2;
  if (style_.alignY == TextAlignY::Top) y = rect.yMax() - h;
  if (style_.alignY == TextAlignY::Bottom) y = rect.y;
  return {x, y, kCaretWidth * scale, h};
}

}  // namespace engine
