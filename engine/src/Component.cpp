/*
 * Answers whether a component is live and turns changes of its enabled flag into lifecycle
 * callbacks.
 */
#include "engine/Component.h"

#include "Lifecycle.h"
#include "engine/GameObject.h"

namespace engine {

RectTransform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // With the object inactive or its scene still building, just the flag changes.
  if (!owner_ || !owner_->activeInHierarchy() || Lifecycle::Suppressed(*owner_)) return;
  if (enabled) {
    Lifecycle::EnableComponent(*this);
  } else {
    Lifecycle::DisableComponent(*this);
  }
}

}  // namespace engine
