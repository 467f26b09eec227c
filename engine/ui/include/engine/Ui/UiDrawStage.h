// The draw stage of the frame: layout, then every graphic in draw order through the platform's
// renderer, clipped under scroll viewports and faded by group alpha. Draws nothing when the
// platform has no renderer.
#pragma once

#include "engine/Engine.h"
#include "engine/Ui/DrawOrder.h"

namespace engine {

class UiDrawStage : public FrameStage {
 public:
  explicit UiDrawStage(Engine& engine) : engine_(engine) {}
  void Run() override;
  // Draws the scene with `renderer` (the benchmarks and tests call it with their own).
  void DrawWith(Renderer& renderer);

 private:
  Engine& engine_;
  DrawOrder order_;
};

}  // namespace engine
