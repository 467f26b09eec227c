/*
 * Fits its rectangle to the window, dividing pixels by the canvas scale.
 */
#include "Script/UI/ScreenCover.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"

void ScreenCover::Cover() {
  const engine::Engine* engine = engine::Engine::Current();
  if (!engine || !gameObject().GetComponentInParent<engine::Canvas>()) return;
  const engine::Vector2 screen = engine->platform().ScreenSize();
  const float scale = engine::Canvas::ScaleFactorFor(screen);
  // The window in canvas units.
  engine::Vector2 size{screen.x / scale, screen.y / scale};
  if (aspect > 0) {
    // The larger width covers both directions. At 16:9, a window of 2000 by 900 gives 2000 by
    // 1125, and 1600 by 1800 gives 3200 by 1800.
    const float width = std::max(size.x, size.y * aspect);
    size = {width, width / aspect};
  }
  engine::RectTransform& rect = transform();
  const engine::Vector2 centre{0.5f, 0.5f};
  // Runs each frame, so the rectangle is written only when something differs.
  if (rect.anchorMin() != centre || rect.anchorMax() != centre) rect.SetAnchors(centre, centre);
  if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
}
