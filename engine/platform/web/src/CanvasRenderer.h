// The browser's renderer: draws on the page's canvas through its 2D context. The browser
// decodes the SVG art at the size drawn and draws text with the page's fonts; lines are broken
// here, as on the desktop, so wrapped text reads the same.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/app/LineBreaker.h"

namespace engine::web {

class CanvasRenderer : public Renderer {
 public:
  void BeginFrame(Vector2 screenSize, Color clear) override;
  void SetClip(const Rect* clip) override;
  void FillRect(const Rect& rect, Color color) override;
  void DrawSprite(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) override;
  void DrawNineSlice(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) override;
  void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override;
  void EndFrame() override;

 private:
  struct Layout {
    std::vector<app::TextLine> lines;
    Vector2 size;
    float lineSkip = 0;
  };
  const Layout& LayoutOf(std::string_view utf8, const TextStyle& style, float wrapWidth);
  // The canvas counts y down from the top.
  Rect FromTop(const Rect& rect) const { return {rect.x, screen_.y - rect.yMax(), rect.width, rect.height}; }

  Vector2 screen_;
  std::unordered_map<std::string, Layout> layouts_;
};

}  // namespace engine::web
