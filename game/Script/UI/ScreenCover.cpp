#include "Script/UI/BackgroundCover.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"

void BackgroundCover::Cover() {
  const engine::Engine* engine = engine::Engine::Current();
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (!engine || !canvas) return;
  const engine::Vector2 screen = engine->platform().ScreenSize();
  const float scale = engine::Canvas::ScaleFactorFor(screen);
  // The window in canvas units, which the picture has to cover.
  const float width = std::max(screen.x / scale, screen.y / scale * kAspect);
  const engine::Vector2 size{width, width / kAspect};
  engine::RectTransform& rect = transform();
  if (rect.anchorMin() != engine::Vector2{0.5f, 0.5f} || rect.anchorMax() != engine::Vector2{0.5f, 0.5f}) {
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  if (rect.sizeDelta() != size) rect.SetSizeDelta(size);
}
