// Facts about a sprite's file that the UI needs before the renderer decodes it: whether it
// exists (a missing one is logged once and drawn as nothing) and its natural size (for images
// that keep their proportions), read from the PNG header or the SVG's viewBox. Looked up once
// per file.
#pragma once

#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

class SpriteFile {
 public:
  static bool Exists(const SpriteAsset& sprite);
  // Zero when unknown.
  static Vector2 NaturalSize(const SpriteAsset& sprite);
};

// The largest rect of `size`'s proportions centred in `rect` (`rect` itself when unknown).
Rect FitAspect(const Rect& rect, Vector2 size);

}  // namespace engine
