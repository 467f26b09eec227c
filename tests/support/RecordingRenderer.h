// A renderer that draws nothing and records every call, with text measured by a simple rule
// (each character 0.5 × the font size wide, a line 1.2 × the font size high) so layouts that
// depend on text are predictable.
#pragma once

#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace testsupport {

struct DrawCall {
  enum class Kind { Begin, Clip, Fill, Sprite, NineSlice, Text, End };
  Kind kind;
  engine::Rect rect;         // the drawn rect, or the clip rect
  bool clipOn = false;       // Clip: a rect was set (false: clipping off)
  engine::Color color;       // fill colour, tint or text colour
  std::string what;          // sprite name or text
  float size = 0;            // font size or border scale
  int quarterTurns = 0;      // Sprite: how far the picture is turned
};

class RecordingRenderer : public engine::Renderer {
 public:
  static constexpr float kCharWidth = 0.5f, kLineHeight = 1.2f;

  void BeginFrame(engine::Vector2 screenSize, engine::Color clear) override;
  void SetClip(const engine::Rect* clip) override;
  void FillRect(const engine::Rect& rect, engine::Color color) override;
  void DrawSprite(const engine::SpriteAsset& sprite, const engine::Rect& rect, engine::Color tint, int quarterTurns) override;
  void DrawNineSlice(const engine::SpriteAsset& sprite, const engine::Rect& rect, float borderScale, engine::Color tint) override;
  void DrawText(std::string_view utf8, const engine::Rect& rect, const engine::TextStyle& style) override;
  engine::Vector2 MeasureText(std::string_view utf8, const engine::TextStyle& style, float maxWidth) override;
  void EndFrame() override;

  // Calls of the last frame, from BeginFrame to EndFrame.
  const std::vector<DrawCall>& calls() const { return calls_; }
  int frames() const { return frames_; }
  // The calls that draw something (fills, sprites, nine-slices, texts).
  std::vector<DrawCall> Drawn() const;
  // What the drawing calls drew, in order: sprite names, texts, "fill" for fills.
  std::vector<std::string> DrawnNames() const;

 private:
  std::vector<DrawCall> calls_;
  int frames_ = 0;
};

}  // namespace testsupport
