/*
 * Stores a group's alpha, marking the scene dirty only on a change.
 */
#include "engine/Ui/CanvasGroup.h"

#include "engine/Scene.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  if (alpha_ == alpha) return;
  alpha_ = alpha;
  Scene::MarkDirty();
}

}  // namespace engine
