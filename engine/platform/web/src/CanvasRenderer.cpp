/*
 * Passes drawing calls on to the page's canvas script, with rects flipped from y upwards to y
 * downwards. BeginFrame has to come first, since it stores the screen height that the flip uses.
 * Text is broken into lines here with widths measured by the page, and the layouts are kept by key
 * so that MeasureText and DrawText work from the same lines. Sprites and text with zero alpha are
 * not sent at all.
 */
#include "CanvasRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/Localization.h"

namespace engine::web {
namespace {

// The line height of the sans-serif faces phones carry, as a multiple of the font size.
constexpr float kLineSkip = 1.36f;
// Layouts are few (every label of the game); the cap only guards against a text that changes
// every frame.
constexpr size_t kMaxLayouts = 2048;

// clang-format off
EM_JS(void, CanvasBegin, (int width, int height, float r, float g, float b, float a), {
  Module.inlayCanvas.begin(width, height, r, g, b, a);
});
EM_JS(void, CanvasClip, (int on, float x, float y, float w, float h), {
  Module.inlayCanvas.clip(on, x, y, w, h);
});
EM_JS(void, CanvasFill, (float x, float y, float w, float h, float r, float g, float b, float a), {
  Module.inlayCanvas.fill(x, y, w, h, r, g, b, a);
});
// Strings cross as addresses in the module's memory; UTF8ToString makes a JavaScript copy during
// the call, so the C++ buffer need not outlive it.
EM_JS(void, CanvasSprite, (const char* file, int vector, float x, float y, float w, float h, int quarterTurns,
                            float scale, float left, float bottom, float right, float top, float r, float g, float b,
                            float a), {
  Module.inlayCanvas.sprite(UTF8ToString(file), vector, x, y, w, h, quarterTurns, scale, left, bottom, right, top,
                            r, g, b, a);
});
// `text` comes with its length because it is a piece of a longer string without a zero at its end;
// `language` is zero-terminated.
EM_JS(float, CanvasMeasure, (const char* text, int length, float size, int bold, const char* language), {
  return Module.inlayCanvas.measure(UTF8ToString(text, length), size, bold, UTF8ToString(language));
});
// `x` is the line's left edge, centre or right edge according to `align`, and `y` is the middle of
// the line. `align` is the number of the TextAlignX value, so the script depends on the order of
// that enum.
EM_JS(void, CanvasText, (const char* text, int length, float x, float y, int align, float size, int bold,
                          const char* language, float r, float g, float b, float a), {
  Module.inlayCanvas.text(UTF8ToString(text, length), x, y, align, size, bold, UTF8ToString(language), r, g, b, a);
});
EM_JS(void, CanvasEnd, (), { Module.inlayCanvas.end(); });
// clang-format on

std::string LanguageOf(const TextStyle& style) {
  if (!style.language.empty()) return style.language;
  const Locale* selected = LocalizationSettings::SelectedLocale();
  return selected ? selected->fontLanguage : "";
}

// `at` is already flipped. Plain and sliced sprites share one page function; a plain one sends
// zero for all four borders.
void Sprite(const SpriteAsset& sprite, const Rect& at, int quarterTurns, float borderScale, bool sliced, Color tint) {
  CanvasSprite(sprite.file.c_str(), sprite.vector, at.x, at.y, at.width, at.height, quarterTurns, borderScale,
               sliced ? sprite.borderLeft : 0, sliced ? sprite.borderBottom : 0, sliced ? sprite.borderRight : 0,
               sliced ? sprite.borderTop : 0, tint.r, tint.g, tint.b, tint.a);
}

}  // namespace

void CanvasRenderer::BeginFrame(Vector2 screenSize, Color clear) {
  // FromTop reads this height, so it must be set before any rect of the frame is converted.
  screen_ = screenSize;
  CanvasBegin(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y), clear.r, clear.g, clear.b, clear.a);
}

void CanvasRenderer::SetClip(const Rect* clip) {
  // Without a clip the zero rect only fills the arguments; the first argument of the call switches
  // clipping off.
  const Rect at = clip ? FromTop(*clip) : Rect{};
  CanvasClip(clip != nullptr, at.x, at.y, at.width, at.height);
}

void CanvasRenderer::FillRect(const Rect& rect, Color color) {
  const Rect at = FromTop(rect);
  CanvasFill(at.x, at.y, at.width, at.height, color.r, color.g, color.b, color.a);
}

void CanvasRenderer::DrawSprite(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) {
  if (tint.a > 0) Sprite(sprite, FromTop(rect), quarterTurns, 1, false, tint);
}

void CanvasRenderer::DrawNineSlice(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) {
  if (tint.a > 0) Sprite(sprite, FromTop(rect), 0, borderScale, true, tint);
}

const CanvasRenderer::Layout& CanvasRenderer::LayoutOf(std::string_view utf8, const TextStyle& style, float wrapWidth) {
  const std::string language = LanguageOf(style);
  // Bold "Play" at size 16, wrapped at 200 in "en", has the key "16.000000b200.000000|en|Play".
  // The text goes last because it may itself contain the separator.
  std::string key = std::to_string(style.fontSize) + (style.bold ? "b" : "r") + std::to_string(wrapWidth) + "|" +
                    language + "|";
  key += utf8;
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  // This drops every layout, so a reference returned earlier dies with them. Both callers finish
  // with theirs before they ask for another.
  if (layouts_.size() >= kMaxLayouts) layouts_.clear();
  Layout layout;
  layout.lines = app::BreakLines(utf8, wrapWidth, [&](std::string_view line) {
    // Each measurement is a call into the page, which is the work a stored layout saves.
    return CanvasMeasure(line.data(), static_cast<int>(line.size()), style.fontSize, style.bold, language.c_str());
  });
  // Size 20 gives 27.2, rounded to 27, so three lines are 81 high.
  layout.lineSkip = std::round(style.fontSize * kLineSkip);
  float width = 0;
  for (const app::TextLine& line : layout.lines) width = std::max(width, line.width);
  layout.size = {std::ceil(width), layout.lineSkip * static_cast<float>(layout.lines.size())};
  return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

Vector2 CanvasRenderer::MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
  if (utf8.empty()) return {};
  // At least 1, since 0 means no wrapping. DrawText rounds its width in the same way, so equal
  // widths lead to the same key.
  return LayoutOf(utf8, style, style.wrap ? std::max(1.0f, std::round(maxWidth)) : 0).size;
}

void CanvasRenderer::DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) {
  if (utf8.empty() || style.color.a <= 0) return;
  const Layout& layout = LayoutOf(utf8, style, style.wrap ? std::max(1.0f, std::round(rect.width)) : 0);
  const Rect at = FromTop(rect);
  float top = at.y;
  // Top needs no case: after the flip `at.y` is the upper edge and `yMax` the lower one.
  if (style.alignY == TextAlignY::Middle) top += (at.height - layout.size.y) / 2;
  if (style.alignY == TextAlignY::Bottom) top = at.yMax() - layout.size.y;
  // Only the anchor is computed here, without the line's width; the alignment is sent along with
  // it.
  const float x = style.alignX == TextAlignX::Left ? at.x : style.alignX == TextAlignX::Center ? at.center().x : at.xMax();
  const std::string language = LanguageOf(style);
  for (const app::TextLine& line : layout.lines) {
    // An empty line is not sent but still moves `top` down. The offsets fit `utf8` because the
    // text is part of the layout's key.
    if (line.end > line.begin) {
      // With `top` at 100 and a skip of 27 the first line is centred at 113.5 and the next at
      // 140.5.
      CanvasText(utf8.data() + line.begin, static_cast<int>(line.end - line.begin), x, top + layout.lineSkip / 2,
                 static_cast<int>(style.alignX), style.fontSize, style.bold, language.c_str(), style.color.r,
                 style.color.g, style.color.b, style.color.a);
    }
    top += layout.lineSkip;
  }
}

void CanvasRenderer::EndFrame() { CanvasEnd(); }

}  // namespace engine::web
