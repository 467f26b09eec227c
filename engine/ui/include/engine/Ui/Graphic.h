// Base of everything the UI draws and the pointer can hit: a colour, a raycast flag, and the
// multipliers that widgets put on top (a button's state tint, a checkmark's fade).
//
// Fields that only steer behaviour are public. What changes the picture goes through a setter,
// which asks for the next frame to be drawn.
#pragma once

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

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  float fadeAlpha_ = 1;
};

}  // namespace engine
