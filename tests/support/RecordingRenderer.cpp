/*
 * Each call appends one DrawCall to a shared list in the order it arrives, which BeginFrame
 * empties, so the list covers the current or last frame only. Drawn and DrawnNames filter that
 * list afterwards. Measuring text leaves no entry.
 */
#include "support/RecordingRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace testsupport {

using engine::Color;
using engine::Rect;

void RecordingRenderer::BeginFrame(engine::Vector2 screen, Color clear) {
  // The list restarts with each frame but the frame count keeps growing.
  calls_.clear();
  ++frames_;
  calls_.push_back({DrawCall::Kind::Begin, {0, 0, screen.x, screen.y}, false, clear, {}, 0});
}

void RecordingRenderer::SetClip(const Rect* clip) {
  // The rect is copied, so the caller's clip need not outlive the call; null is stored as an empty
  // rect with clipOn false.
  calls_.push_back({DrawCall::Kind::Clip, clip ? *clip : Rect{}, clip != nullptr, {}, {}, 0});
}

void RecordingRenderer::FillRect(const Rect& rect, Color color) {
  calls_.push_back({DrawCall::Kind::Fill, rect, false, color, "fill", 0});
}

void RecordingRenderer::DrawSprite(const engine::SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) {
  calls_.push_back({DrawCall::Kind::Sprite, rect, false, tint, sprite.name, 0, quarterTurns});
}

void RecordingRenderer::DrawNineSlice(const engine::SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) {
  calls_.push_back({DrawCall::Kind::NineSlice, rect, false, tint, sprite.name, borderScale});
}

void RecordingRenderer::DrawText(std::string_view utf8, const Rect& rect, const engine::TextStyle& style) {
  calls_.push_back({DrawCall::Kind::Text, rect, false, style.color, std::string(utf8), style.fontSize});
}

engine::Vector2 RecordingRenderer::MeasureText(std::string_view utf8, const engine::TextStyle& style, float maxWidth) {
  // The width counts UTF-8 bytes, so a two-byte letter measures as two. Ten bytes at font size 20
  // give 10 × 0.5 × 20 = 100 wide and 24 high.
  const float width = static_cast<float>(utf8.size()) * kCharWidth * style.fontSize;
  const float line = kLineHeight * style.fontSize;
  if (!style.wrap || maxWidth <= 0 || width <= maxWidth) return {width, line};
  // Wrapping ignores word boundaries: that 100 wide text in a maxWidth of 40 takes ceil(2.5) = 3
  // lines, giving {40, 72}.
  return {maxWidth, line * std::ceil(width / maxWidth)};
}

void RecordingRenderer::EndFrame() { calls_.push_back({DrawCall::Kind::End, {}, false, {}, {}, 0}); }

std::vector<DrawCall> RecordingRenderer::Drawn() const {
  std::vector<DrawCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [](const DrawCall& c) {
    return c.kind != DrawCall::Kind::Begin && c.kind != DrawCall::Kind::Clip && c.kind != DrawCall::Kind::End;
  });
  return out;
}

std::vector<std::string> RecordingRenderer::DrawnNames() const {
  std::vector<std::string> out;
  for (const DrawCall& c : Drawn()) out.push_back(c.what);
  return out;
}

}  // namespace testsupport
