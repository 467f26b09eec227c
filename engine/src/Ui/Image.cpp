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
  renderer.DrawSprite(*sprite_, preserveAspect ? FitAspect(rect, SpriteFile::NaturalSize(*sprite_)) : rect, color);
}

}  // namespace engine
