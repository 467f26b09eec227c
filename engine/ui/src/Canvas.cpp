/*
 * Fits a root canvas to the screen: one scale maps canvas units to screen pixels, and the
 * conversions between the two spaces reuse the scale that the last fit stored.
 */
#include "engine/Ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

float Canvas::ScaleFactorFor(Vector2 screen) {
  // An empty screen gives 1, so later divisions by the scale stay finite.
  if (screen.x <= 0 || screen.y <= 0) return 1;
  // The tighter axis decides: a screen 2 times the reference width but 1.5 times its height gets
  // 1.5, so the whole reference area fits.
  return std::min(screen.x / kReferenceResolution.x, screen.y / kReferenceResolution.y);
}

void Canvas::FitToScreen(Vector2 screenSize, float pixelDensity) {
  scale_ = ScaleFactorFor(screenSize);
  screen_ = screenSize;
  compact_ = pixelDensity > 0 && std::min(screenSize.x, screenSize.y) / pixelDensity < compactBelowShortSide;
  // A compact canvas fills the screen on both axes; otherwise it keeps the reference size, and
  // spare screen is left on the looser axis.
  const Vector2 size = compact_ ? Vector2{screenSize.x / scale_, screenSize.y / scale_} : kReferenceResolution;
  RectTransform& rect = transform();
  // Centred: the pivot in the middle of the screen, the rect in reference units, scaled.
  const Vector2 half{0.5f, 0.5f};
  const Vector3 scale{scale_, scale_, 1};
  const Vector3 centre{screenSize.x / 2, screenSize.y / 2, 0};
  if (rect.pivot() != half) rect.SetPivot(half);
  if (rect.anchorMin() != half || rect.anchorMax() != half) rect.SetAnchors(half, half);
  if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
  if (rect.localScale() != scale) rect.SetLocalScale(scale);
  if (rect.localPosition() != centre) rect.SetLocalPosition(centre);
}

void Canvas::Awake() {
  Engine* engine = Engine::Current();
  if (engine && !gameObject().parent()) FitToScreen(engine->platform().ScreenSize(), engine->platform().PixelDensity());
}

Rect Canvas::screenRect() const { return transform().worldRect(); }

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
  const Rect r = screenRect();
  return {(screen.x - r.x) / scale_, (screen.y - r.y) / scale_};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
  const Rect r = screenRect();
  return {r.x + canvas.x * scale_, r.y + canvas.y * scale_};
}

}  // namespace engine
