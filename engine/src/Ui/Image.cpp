#include "engine/Ui/Image.h"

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
    renderer.DrawNineSlice(*sprite_, rect, pixelsPerUnitMultiplier, color);
    return;
  }
  renderer.DrawSprite(*sprite_, preserveAspect ? FitAspect(rect, SpriteFile::NaturalSize(*sprite_)) : rect, color);
}

}  // namespace engine
