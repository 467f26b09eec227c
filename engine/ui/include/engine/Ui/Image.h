// A picture: a sprite stretched, nine-sliced or tiled into the rect, tinted by the colour and
// optionally turned by quarter turns. An image without a sprite is a solid rectangle of its
// colour (plain panels and backdrops).
#pragma once

#include "engine/Resources.h"
#include "engine/Ui/Graphic.h"

namespace engine {

// Tiled repeats the sprite in whole tiles of about `tileSize`, each stretched a little so that
// they fill the rect exactly: the picture keeps its proportions at any size of the rect.
enum class ImageType { Simple, Sliced, Tiled };

class Image : public Cloneable<Image, Graphic> {
 public:
  using Type = ImageType;

  ImageType type = ImageType::Simple;
  // Simple images keep the sprite's proportions, centred in the rect.
  bool preserveAspect = false;
  // Sprite pixels per canvas unit for the nine-slice borders (2: corners half as large).
  float pixelsPerUnitMultiplier = 1;
  // Tiled images: the size of one tile in canvas units.
  Vector2 tileSize{100, 100};

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  // Clockwise quarter turns of the picture (simple and tiled images), 0 to 3.
  int quarterTurns() const { return quarterTurns_; }
  void SetQuarterTurns(int turns);

  void Draw(Renderer& renderer, const Rect& worldRect, Color color) override;
  Rect OpaqueArea(Renderer& renderer, const Rect& worldRect, Color color) override;
  uint64_t Appearance() const override;

 private:
  void DrawTiles(Renderer& renderer, const Rect& rect, Color color) const;
  // A sliced image's corners scale with the canvas; more sprite pixels per unit make them thinner.
  float SliceScale() const;
  // Where a simple image puts its picture: the rect, or the part that keeps its proportions.
  Rect SimpleRect(const Rect& rect) const;

  Sprite sprite_;
  int quarterTurns_ = 0;
};

}  // namespace engine
