/*
 * Draws a sprite, or a plain fill without one, and reports which part of the rectangle is opaque.
 * Draw and OpaqueArea go through the same cases and share SliceScale and SimpleRect, so the
 * reported area matches what is drawn; a change to one has to be made in the other. Appearance
 * folds the fields that shape the picture into one hash.
 */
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
  // In C++ the remainder of a negative number is negative, so 4 is added before the second one: -1
  // becomes 3, and 5 becomes 1.
  turns = ((turns % 4) + 4) % 4;
  if (quarterTurns_ == turns) return;
  quarterTurns_ = turns;
  Scene::MarkDirty();
}

void Image::DrawTiles(Renderer& renderer, const Rect& rect, Color color) const {
  const Vector3 scale = transform().lossyScale();
  // Takes the nearest whole number of tiles, which are then stretched to fill the length: 240 with
  // tiles of 100 gives 2 tiles of 120. A tile size of zero or less gives a single tile.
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

float Image::SliceScale() const {
  // Borders are sprite pixels at one pixel per canvas unit: they follow the canvas's scale.
  const Vector3 scale = transform().lossyScale();
  const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
  // The smaller scale serves both axes, so borders keep their proportions. A larger multiplier
  // thins them: scale 2 with multiplier 4 gives 0.5.
  return std::min(std::abs(scale.x), std::abs(scale.y)) / multiplier;
}

Rect Image::SimpleRect(const Rect& rect) const {
  if (!preserveAspect) return rect;
  Vector2 natural = SpriteFile::NaturalSize(*sprite_);
  // An odd quarter turn lays the sprite on its side, so the aspect to fit is the swapped one.
  if (quarterTurns_ % 2 != 0) natural = {natural.y, natural.x};
  return FitAspect(rect, natural);
}

void Image::Draw(Renderer& renderer, const Rect& rect, Color color) {
  if (!sprite_) {
    renderer.FillRect(rect, color);
    return;
  }
  // A sprite whose file is absent draws nothing, unlike no sprite at all, which fills the
  // rectangle.
  if (!SpriteFile::Exists(*sprite_)) return;
  if (type == ImageType::Sliced) return renderer.DrawNineSlice(*sprite_, rect, SliceScale(), color);
  if (type == ImageType::Tiled) return DrawTiles(renderer, rect, color);
  renderer.DrawSprite(*sprite_, SimpleRect(rect), color, quarterTurns_);
}

Rect Image::OpaqueArea(Renderer& renderer, const Rect& rect, Color color) {
  if (!sprite_) return renderer.OpaqueFillArea(rect);
  if (!SpriteFile::Exists(*sprite_)) return {};
  if (type == ImageType::Sliced) return renderer.OpaqueNineSliceArea(*sprite_, rect, SliceScale(), color);
  if (type == ImageType::Tiled) return {};
  return renderer.OpaqueSpriteArea(*sprite_, SimpleRect(rect), color, quarterTurns_);
}

uint64_t Image::Appearance() const {
  // The sprite counts by address, not by content.
  uint64_t h = Mix(0, reinterpret_cast<uintptr_t>(sprite_.get()));
  h = Mix(h, static_cast<uint64_t>(type));
  h = Mix(h, preserveAspect);
  h = MixFloat(h, pixelsPerUnitMultiplier);
  h = MixFloat(h, tileSize.x);
  h = MixFloat(h, tileSize.y);
  return Mix(h, static_cast<uint64_t>(quarterTurns_));
}

}  // namespace engine
