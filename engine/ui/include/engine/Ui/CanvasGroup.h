// Group settings for a subtree: alpha multiplies down the tree, `blocksRaycasts` false lets the
// pointer pass through the whole subtree, `interactable` false disables its selectables.
#pragma once

#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  bool blocksRaycasts = true;
  bool interactable = true;
  // This group starts afresh: groups above no longer change alpha, blocking or interactability.
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);

 private:
  float alpha_ = 1;
};

}  // namespace engine
