/*
 * Holds a text and its style, and draws and measures it in screen pixels together with its caret
 * and selection. Draw, DrawnBounds and CaretIndexAt share one pattern: take the padded area, ask
 * FittedFontSize for a size, put that size times the canvas scale into style_.fontSize, and
 * restore the set size before returning. CaretX and MarkRect read that temporary size, so they
 * belong between those two steps. The setters ignore equal values; those that change the text, its
 * style or its fitting also drop the cached fit.
 */
#include "engine/Ui/Text.h"

#include <algorithm>
#include <functional>
#include <cmath>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/Ui/Utf8Boundaries.h"

namespace engine {
namespace {

// The factor every text of this engine's scenes is drawn larger by.
struct TextScale {
  float factor = 1;
};

// Returns a reference into the current Context, so SetScale can assign through it.
float& ScaleFactor() { return Context::Current().Get<TextScale>().factor; }

constexpr float kCaretWidth = 3;
}  // namespace

Text::Text() { SetColor(style_.color); }

void Text::SetScale(float scale) {
  if (scale == ScaleFactor()) return;
  // The cached fits need no reset here: FittedFontSize compares the text scale each was made with
  // and measures again if it differs.
  ScaleFactor() = scale;
  Scene::MarkDirty();
}

float Text::Scale() { return ScaleFactor(); }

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
  // Padding is in canvas units and the rect in pixels. Each side takes at most half, so the area
  // can shrink to nothing but not turn negative: padding 10 at scale 2 in a rect 30 wide is
  // min(20, 15) = 15, leaving a width of 0.
  const float x = std::min(padding_.x * scale, worldRect.width / 2), y = std::min(padding_.y * scale, worldRect.height / 2);
  return {worldRect.x + x, worldRect.y + y, worldRect.width - 2 * x, worldRect.height - 2 * y};
}

void Text::SetEditMarks(const EditMarks& marks) {
  if (marks_ == marks) return;
  marks_ = marks;
  Scene::MarkDirty();
}

// Returns a byte offset into text_, not a count of characters. It measures the text up to every
// boundary and keeps the one nearest to x, which is in the same pixels as worldRect.
size_t Text::CaretIndexAt(Renderer& renderer, const Rect& worldRect, float x) {
  const Rect rect = TextArea(worldRect);
  const float scale = std::abs(transform().lossyScale().y);
  if (scale <= 0 || text_.empty()) return 0;
  const float setSize = style_.fontSize;
  // FittedFontSize starts from style_.fontSize, so it has to run before the pixel size replaces
  // the set one.
  style_.fontSize = FittedFontSize(renderer, {rect.width / scale, rect.height / scale}, scale) * scale;
  size_t best = 0;
  float bestDistance = std::abs(CaretX(renderer, rect, 0) - x);
  for (size_t at = 0; at < text_.size();) {
    at = utf8::NextBoundary(text_, at);
    const float distance = std::abs(CaretX(renderer, rect, at) - x);
    // Strictly less, so when x lies midway between two boundaries the earlier one wins.
    if (distance < bestDistance) {
      best = at;
      bestDistance = distance;
    }
  }
  style_.fontSize = setSize;
  return best;
}

Vector2 Text::PreferredSize(Renderer& renderer, float maxWidth) const {
  return renderer.MeasureText(text_, style_, maxWidth);
}

// The result is in canvas units, like area, and callers multiply it by scale. The cached result
// holds for one area, scale and text scale; changes to the text or style clear it through
// TextChanged.
float Text::FittedFontSize(Renderer& renderer, Vector2 area, float scale) {
  if (!autoShrink_ || text_.empty()) return style_.fontSize;
  const float textScale = Scale();
  if (fitValid_ && fitFor_ == area && fitScale_ == scale && fitTextScale_ == textScale) return fittedSize_;
  // The largest whole size from the minimum up that fits, found in a few measurements (the
  // renderer caches each one). This runs only when the text or its area changed.
  TextStyle probe = style_;
  auto fits = [&](float size) {
    // Both the size and the area are multiplied by scale, so the test uses the pixel sizes that
    // Draw will use.
    probe.fontSize = size * scale;
    const Vector2 measured = renderer.MeasureText(text_, probe, area.x * scale);
    return measured.x <= area.x * scale && measured.y <= area.y * scale;
  };
  float size = std::round(style_.fontSize * textScale);
  if (!fits(size)) {
    // A minimum above the wanted size is lowered to it, so fitting does not enlarge the text. From
    // here on hi is a size known not to fit.
    float lo = std::min(minFontSize_, size), hi = size;  // lo is taken even when it does not fit
    // With lo 10, hi 20 and 13 the largest fit, the probes are 15 (no), 12 (yes), 13 (yes) and 14
    // (no); the gap is then 1 and lo is 13.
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
  fitTextScale_ = textScale;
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
  // The highlight is painted before the glyphs so that it lies behind them; the caret comes last,
  // on top.
  if (marks_.selectionBegin < marks_.selectionEnd) {
    Color highlight = kSelectionColor;
    // Scaled by the text's alpha, so the highlight fades along with it.
    highlight.a *= color.a;
    renderer.FillRect(MarkRect(renderer, rect, scale, marks_.selectionBegin, marks_.selectionEnd), highlight);
  }
  // Only the glyphs are skipped for an empty text; its caret is still drawn.
  if (!text_.empty()) renderer.DrawText(text_, rect, style_);
  if (caretVisible()) renderer.FillRect(MarkRect(renderer, rect, scale, marks_.caret, marks_.caret), color);
  style_.fontSize = setSize;
}

// Gives the area Draw may paint, for the draw stage to cull and redraw by. It has to follow Draw's
// placement, or pixels outside the bounds could be missed. It starts from worldRect, so it is
// never smaller than that.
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
    // The starting point is the left and bottom edge, and y grows upwards, which is why Top
    // measures down from yMax.
    float x = rect.x, y = rect.y;
    if (style_.alignX == TextAlignX::Center) x += (rect.width - size.x) / 2;
    if (style_.alignX == TextAlignX::Right) x = rect.xMax() - size.x;
    if (style_.alignY == TextAlignY::Middle) y += (rect.height - size.y) / 2;
    if (style_.alignY == TextAlignY::Top) y = rect.yMax() - size.y;
    // At a font size of 40 pixels this leaves 2 + 4 = 6 pixels on the left and right, and 2 above
    // and below.
    const float marginX = 2 + style_.fontSize * 0.1f, marginY = 2;
    bounds = bounds.Union({x - marginX, y - marginY, size.x + 2 * marginX, size.y + 2 * marginY});
  }
  if (marks_.selectionBegin < marks_.selectionEnd)
    bounds = bounds.Union(MarkRect(renderer, rect, scale, marks_.selectionBegin, marks_.selectionEnd));
  if (caretVisible()) bounds = bounds.Union(MarkRect(renderer, rect, scale, marks_.caret, marks_.caret));
  style_.fontSize = setSize;
  return bounds;
}

// Hashes what shapes the drawing. The draw stage records this value beside the rect and colour, so
// a new setting that alters the picture must be mixed in here for a comparison of frames to see
// it.
uint64_t Text::Appearance() const {
  uint64_t h = MixFloat(std::hash<std::string>{}(text_), style_.fontSize);
  if (autoShrink_) h = MixFloat(h, Scale());
  h = Mix(h, static_cast<uint64_t>(style_.alignX) * 4 + static_cast<uint64_t>(style_.alignY));
  // The weights 8, 4 and 2 give each flag its own bit, so no two combinations give the same
  // number.
  h = Mix(h, style_.wrap * 8 + style_.bold * 4 + autoShrink_ * 2);
  h = Mix(h, marks_.caret);
  h = Mix(h, marks_.selectionBegin * 65537 + marks_.selectionEnd);
  h = Mix(h, std::hash<std::string>{}(style_.language));
  h = MixFloat(h, minFontSize_);
  h = MixFloat(h, padding_.x);
  return MixFloat(h, padding_.y);
}

// Finds the x of a byte offset by measuring the text before it; an offset past the end counts as
// the end.
float Text::CaretX(Renderer& renderer, const Rect& area, size_t index) const {
  const auto width = [&](size_t bytes) {
    return bytes == 0 ? 0.0f : renderer.MeasureText(std::string_view(text_).substr(0, bytes), style_, area.width).x;
  };
  const float before = width(std::min(index, text_.size()));
  if (style_.alignX == TextAlignX::Left) return area.x + before;
  const float full = width(text_.size());
  // In an area from 100 to 300, a text 80 wide with 30 before the caret starts at 160 when
  // centred, giving 190; aligned right it starts at 220, giving 250.
  const float start = style_.alignX == TextAlignX::Center ? area.x + (area.width - full) / 2 : area.xMax() - full;
  return start + before;
}

// Covers the text between two offsets, or makes a caret when they are equal. The height is that of
// one line, 1.2 times the font size, set at the top, middle or bottom as the alignment says.
Rect Text::MarkRect(Renderer& renderer, const Rect& area, float scale, size_t from, size_t to) const {
  // The caret stands centred on the boundary, between the glyphs either side.
  const float caretHalf = kCaretWidth * scale / 2;
  // At scale 2 the caret is 6 pixels wide, so on a boundary at x = 100 it runs from 97 to 103.
  const float x0 = CaretX(renderer, area, from) - (to == from ? caretHalf : 0);
  const float x1 = to == from ? x0 + 2 * caretHalf : CaretX(renderer, area, to);
  const float h = style_.fontSize * 1.2f;
  float y = area.y + (area.height - h) / 2;
  if (style_.alignY == TextAlignY::Top) y = area.yMax() - h;
  if (style_.alignY == TextAlignY::Bottom) y = area.y;
  return {x0, y, x1 - x0, h};
}

}  // namespace engine
