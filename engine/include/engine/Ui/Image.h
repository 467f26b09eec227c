// A picture: a sprite stretched or nine-sliced into the rect, tinted by the colour. An image
// without a sprite is a solid rectangle of its colour (plain panels and backdrops).
#pragma once

#include "engine/Resources.h"
#include "engine/Ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced };

class Image : public Cloneable<Image, Graphic> {
 public:
  using Type = ImageType;

  ImageType type = ImageType::Simple;
  // Simple images keep the sprite's proportions, centred in the rect.
  bool preserveAspect = false;
  // Sprite pixels per canvas unit for the nine-slice borders (2: corners half as large).
  float pixelsPerUnitMultiplier = 1;

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);

  void Draw(Renderer& renderer, const Rect& worldRect, Color color) override;

 private:
  Sprite sprite_;
};

}  // namespace engine
