/*
 * Turns changes of a component's own flags into lifecycle calls and scene registration. The flag
 * is stored first, and the hooks follow only while the owner is active in its scene and not
 * suppressed.
 */
#include "engine/Component.h"

#include "Lifecycle.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

RectTransform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->activeInHierarchy() || Lifecycle::Suppressed(*owner_)) return;
  if (enabled) {
    Lifecycle::EnableComponent(*this);
  } else {
    Lifecycle::DisableComponent(*this);
  }
}

void Component::SetWantsFixedUpdate(bool wants) {
  if (wantsFixedUpdate_ == wants) return;
  wantsFixedUpdate_ = wants;
  // Only switching on, with an owner in a scene, registers here; switching off just clears the
  // flag.
  if (Scene* scene = wants && owner_ ? owner_->scene() : nullptr) scene->AddFixedUpdateUser(*this);
}

}  // namespace engine
