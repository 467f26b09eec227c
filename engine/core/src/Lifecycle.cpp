/*
 * Delivers the state callbacks of components across object trees. Two flags on each component,
 * awoken_ and enableDelivered_, record what it has received, so OnDisable follows only a delivered
 * OnEnable and OnDestroy only an Awake. Activate, Deactivate and Teardown all walk the same way,
 * an object's components first and then its children.
 */
#include "Lifecycle.h"

#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Scene.h"

namespace engine {

bool Lifecycle::Suppressed(const GameObject& object) {
  Scene* scene = object.scene();
  return scene == nullptr || scene->building_;
}

void Lifecycle::EnableComponent(Component& c) {
  if (!c.awoken_) {
    // Set before the call, so a callback that leads back here does not run Awake a second time.
    c.awoken_ = true;
    RunComponentCallback(c, "Awake", [&] { c.Awake(); });
  }
  // Awake may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.enableDelivered_ && !c.destroyPending_ && c.gameObject().activeInHierarchy()) {
    c.enableDelivered_ = true;
    RunComponentCallback(c, "OnEnable", [&] { c.OnEnable(); });
  }
}

void Lifecycle::DisableComponent(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  RunComponentCallback(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::Activate(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < root.components_.size(); ++i) {
    Component& c = *root.components_[i];
    if (c.destroyPending_) continue;
    EnableComponent(c);
    // The callback may have deactivated this object or an ancestor; the rest of the subtree then
    // gets nothing from this walk.
    if (!root.activeInHierarchy()) return;
  }
  for (size_t i = 0; i < root.children_.size(); ++i) {
    GameObject& child = *root.children_[i];
    // Activate tests the whole parent chain again, so later children are skipped too once a
    // callback has turned off the root.
    if (child.activeSelf_) Activate(child);
  }
}

void Lifecycle::Deactivate(GameObject& root) {
  for (size_t i = 0; i < root.components_.size(); ++i) DisableComponent(*root.components_[i]);
  for (size_t i = 0; i < root.children_.size(); ++i) Deactivate(*root.children_[i]);
}

void Lifecycle::TeardownComponent(Component& c) {
  DisableComponent(c);
  if (c.awoken_) {
    c.awoken_ = false;
    RunComponentCallback(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
}

void Lifecycle::Teardown(GameObject& root) {
  for (size_t i = 0; i < root.components_.size(); ++i) TeardownComponent(*root.components_[i]);
  for (size_t i = 0; i < root.children_.size(); ++i) Teardown(*root.children_[i]);
}

}  // namespace engine
