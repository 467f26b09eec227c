// Turns SDL's input events into the engine's: positions in drawable pixels with the origin at
// the lower left, mouse buttons 0 left, 1 right, 2 middle, fingers numbered as FingerNumbers
// says. Touch screens and pads that map onto the window arrive as fingers; the mouse copies SDL
// makes of them are dropped, and so are the fingers of a pad that moves the cursor instead.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Input.h"
#include "engine/app/FingerNumbers.h"

namespace engine::sdl {

class SdlInputTranslator {
 public:
  // `scale`: drawable pixels per window coordinate; `drawable`: the drawable size in pixels.
  void SetGeometry(Vector2 scale, Vector2 drawable) {
    scale_ = scale;
    drawable_ = drawable;
  }
  // Appends the engine's event for `e` when it is input.
  void Translate(const SDL_Event& e, std::vector<InputEvent>& out);

 private:
  Vector2 FromWindow(float x, float y) const { return {x * scale_.x, drawable_.y - y * scale_.y}; }

  Vector2 scale_{1, 1};
  Vector2 drawable_;
  app::FingerNumbers fingers_;
};

}  // namespace engine::sdl
