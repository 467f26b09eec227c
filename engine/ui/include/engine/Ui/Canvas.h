// The UI root. Its children are laid out in reference units (1920 × 1080); the canvas scales
// them to the screen by one factor, min(w / 1920, h / 1080), and centres them, so every layout
// keeps its proportions. The bands beside it show the clear colour. On a compact screen (a
// phone) the canvas spans the whole screen at that scale instead, so the layouts made for it
// reach the screen's edges. World units stay screen pixels with the origin at the lower left.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Cloneable<Canvas> {
 public:
  static constexpr Vector2 kReferenceResolution{1920, 1080};

  static constexpr Color kDefaultClearColor{0.08f, 0.09f, 0.11f, 1};

  // Drawn behind everything, letterbox bands included.
  Color clearColor = kDefaultClearColor;
  // A screen whose shorter side is under this many CSS pixels is compact (a phone): what is
  // sized for a pointer there would be too small for a finger. 0: never compact.
  float compactBelowShortSide = 0;

  bool compact() const { return compact_; }

  static float ScaleFactorFor(Vector2 screenSize);
  float scaleFactor() const { return scale_; }
  // The canvas rect on the screen, in screen pixels.
  Rect screenRect() const;
  // Screen pixels to canvas units (origin at the canvas's lower left corner) and back.
  Vector2 ScreenToCanvas(Vector2 screen) const;
  Vector2 CanvasToScreen(Vector2 canvas) const;

  // Places the canvas for a screen of `screenSize` pixels with `pixelDensity` pixels to the CSS
  // pixel (only a root canvas does this).
  void FitToScreen(Vector2 screenSize, float pixelDensity);
  void Awake() override;

 private:
  float scale_ = 1;
  bool compact_ = false;
  Vector2 screen_{kReferenceResolution};
};

}  // namespace engine
