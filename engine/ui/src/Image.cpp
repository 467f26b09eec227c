#include "engine/Ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "SpriteFile.h"

namespace engine {

void Image::SetSprite(Sprite sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  Scene::MarkDirty();
}

void Image::SetQuarterTurns(int turns) {
  turns = ((turns % 4) + 4) % 4;
  if (quarterTurns_ == turns) return;
  quarterTurns_ = turns;
  Scene::MarkDirty();
}

void Image::DrawTiles(Renderer& renderer, const Rect& rect, Color color) const {
  const Vector3 scale = transform().lossyScale();
  const auto count = [](float length, float tile) {
    return tile > 0 ? std::max(1, static_cast<int>(std::lround(length / tile))) : 1;
  };
  const int columns = count(rect.width, tileSize.x * std::abs(scale.x));
  const int rows = count(rect.height, tileSize.y * std::abs(scale.y));
  const float w = rect.width / static_cast<float>(columns), h = rect.height / static_cast<float>(rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      renderer.DrawSprite(*sprite_, {rect.x + column * w, rect.y + row * h, w, h}, color, quarterTurns_);
    }
  }
}

void Image::Draw(Renderer& renderer, const Rect& rect, Color color) {
  if (!sprite_) {
    renderer.FillRect(rect, color);
    return;
  }
  if (!SpriteFile::Exists(*sprite_)) return;
  if (type == ImageType::Sliced) {
    // Borders are sprite pixels at one pixel per canvas unit: they follow the canvas's scale,
    // and more pixels per unit make them thinner.
    const Vector3 scale = transform().lossyScale();
    const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
    renderer.DrawNineSlice(*sprite_, rect, std::min(std::abs(scale.x), std::abs(scale.y)) / multiplier, color);
    return;
  }
  if (type == ImageType::Tiled) return DrawTiles(renderer, rect, color);
  Vector2 natural = preserveAspect ? SpriteFile::NaturalSize(*sprite_) : Vector2{};
  if (quarterTurns_ % 2 != 0) natural = {natural.y, natural.x};
  renderer.DrawSprite(*sprite_, preserveAspect ? FitAspect(rect, natural) : rect, color, quarterTurns_);
}

}  // namespace engine
