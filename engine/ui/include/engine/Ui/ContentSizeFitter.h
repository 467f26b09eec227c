// Sizes its own rect to what its content asks for (a list's content panel grows with its
// buttons). Set-up: keep the pivot at the edge that should stay put (top for a list).
#pragma once

#include "engine/Component.h"

namespace engine {

class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Run by the layout pass before the object's own layout group places its children.
  void Apply();
};

}  // namespace engine
