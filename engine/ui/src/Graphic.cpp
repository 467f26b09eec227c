/*
 * Holds a graphic's colour state: each setter marks the scene dirty only on a real change, and
 * FinalColor multiplies colour and tint per channel, while both fades touch alpha alone.
 */
#include "engine/Ui/Graphic.h"

#include "engine/Scene.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  Scene::MarkDirty();
}

void Graphic::SetTint(Color tint) {
  if (tint_ == tint) return;
  tint_ = tint;
  Scene::MarkDirty();
}

void Graphic::SetFadeAlpha(float alpha) {
  if (fadeAlpha_ == alpha) return;
  fadeAlpha_ = alpha;
  Scene::MarkDirty();
}

Color Graphic::FinalColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * fadeAlpha_ * groupAlpha};
}

}  // namespace engine
