// Sizes a full-screen picture to cover the whole window, letterbox bands included, keeping the
// 16:9 proportions of the background art: a wider or taller window crops the picture's edges
// instead of showing empty bands beside the canvas.
#pragma once

#include "engine/Component.h"

class BackgroundCover : public engine::Cloneable<BackgroundCover> {
 public:
  static constexpr float kAspect = 16.0f / 9.0f;

  void Awake() override { Cover(); }
  void Update() override { Cover(); }

 private:
  void Cover();
};
