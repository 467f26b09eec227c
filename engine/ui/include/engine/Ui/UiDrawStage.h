// The draw stage of the frame: layout, then every graphic in draw order through the platform's
// renderer, clipped under scroll viewports and faded by group alpha. Draws nothing when the
// platform has no renderer or nobody sees the frame.
#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "engine/Ui/DrawOrder.h"

namespace engine {

class UiDrawStage : public DrawStage {
 public:
  explicit UiDrawStage(Engine& engine) : engine_(engine) {}
  bool Draw() override;
  // Draws the scene with `renderer` (the benchmarks and tests call it with their own).
  void DrawWith(Renderer& renderer);

 private:
  uint64_t GraphicsSignature() const;
  void DrawNodes(Renderer& renderer);

  Engine& engine_;
  DrawOrder order_;
  uint64_t lastSignature_ = 0;
};

}  // namespace engine
