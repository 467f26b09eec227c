// Sizes a full-screen picture or backdrop to cover the whole window, letterbox bands included.
// With an aspect it keeps those proportions (the 16:9 background art), so a wider or taller
// window crops the picture's edges instead of leaving bands beside the canvas.
#pragma once

#include "engine/Component.h"

class ScreenCover : public engine::Cloneable<ScreenCover> {
 public:
  static constexpr float kArtAspect = 16.0f / 9.0f;

  float aspect = 0;  // width over height to keep; 0 covers the window exactly

  void Awake() override { Cover(); }
  void Update() override { Cover(); }

 private:
  void Cover();
};
