// The draw stage of the frame: layout, then every graphic in draw order through the platform's
// renderer, clipped under scroll viewports and faded by group alpha. Draws nothing when the
// platform has no renderer or nobody sees the frame.
//
// Graphics wholly under an opaque graphic drawn later are left out (the menu hides the board
// beneath it: its art is not even made). With a renderer that keeps its picture, a frame
// redraws only the rectangles where something changed since the last one (FrameDiff), and the
// whole picture when the screen's size, the clear colour or the window's surface changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ui/FrameDiff.h"
#include "engine/Engine.h"
#include "engine/Ui/DrawOrder.h"

namespace engine {

class UiDrawStage : public DrawStage {
 public:
  explicit UiDrawStage(Engine& engine) : engine_(engine) {}
  bool Draw() override;
  // Draws the scene with `renderer` (the benchmarks and tests call it with their own); with
  // `whole` every pixel is drawn anew. Returns whether the picture changed.
  bool DrawWith(Renderer& renderer, bool whole = false);

 private:
  // Walks the graphics from the top down and keeps those that show, with their pixels.
  void Gather(Renderer& renderer, Vector2 screen, bool prefetch, bool keeps);
  bool Covered(const Rect& bounds) const;
  void DrawShown(Renderer& renderer, const Rect* region);
  uint64_t GraphicsSignature() const;

  Engine& engine_;
  DrawOrder order_;
  uint64_t lastSignature_ = 0;
  Color lastClear_{-1, -1, -1, -1};
  FrameDiff diff_;
  // Reused every frame, in drawing order.
  std::vector<const DrawNode*> shown_;
  std::vector<DrawnGraphic> drawn_;
  std::vector<Rect> occluders_;
  std::vector<Rect> regions_;
};

}  // namespace engine
