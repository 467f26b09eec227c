// Base of everything the UI draws and the pointer can hit: a colour, a raycast flag, and the
// multipliers that widgets put on top (a button's state tint, a checkmark's fade).
//
// Fields that only steer behaviour are public. What changes the picture goes through a setter,
// which asks for the next frame to be drawn.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;

class Graphic : public Component {
 public:
  // The pointer can hit this graphic (alpha does not matter: a clear image still catches it).
  bool raycastTarget = true;

  Color color() const { return color_; }
  void SetColor(Color color);
  // Set by a Selectable for its normal/highlighted/pressed/disabled state.
  Color tint() const { return tint_; }
  void SetTint(Color tint);
  // Hides the graphic without touching its colour (a toggle's checkmark).
  float fadeAlpha() const { return fadeAlpha_; }
  void SetFadeAlpha(float alpha);

  // Colour after tint and fade, times the alpha of the groups above.
  Color FinalColor(float groupAlpha) const;
  // Draws the graphic into its world rect with `color` (already final).
  virtual void Draw(Renderer& renderer, const Rect& worldRect, Color color) = 0;
  // Where drawing may touch pixels (a text may run past its rect).
  virtual Rect DrawnBounds(Renderer& renderer, const Rect& worldRect) { return worldRect; }
  // Where a draw at `color`'s full alpha hides everything beneath; empty when unknown.
  virtual Rect OpaqueArea(Renderer& renderer, const Rect& worldRect, Color color) { return {}; }
  // Everything besides the rect and colour that decides the picture, folded into a number: the
  // same number, the same pixels.
  virtual uint64_t Appearance() const { return 0; }

 protected:
  // Folds `value` into the hash `h`, for Appearance.
  static uint64_t Mix(uint64_t h, uint64_t value) { return (h ^ value) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }
  // A float by its bits (the browser's standard library has no std::bit_cast yet).
  static uint64_t MixFloat(uint64_t h, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Mix(h, uint64_t{bits});
  }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  float fadeAlpha_ = 1;
};

}  // namespace engine
