// Delivery of Awake, OnEnable, OnDisable and OnDestroy when objects and components change
// state. Internal to the engine.
#pragma once

namespace engine {

class Component;
class GameObject;

class Lifecycle {
 public:
  // Callbacks are held back while a scene is being built and for trees outside a scene.
  static bool Suppressed(const GameObject& object);
  // The subtree of `root` became active (or inactive) in the hierarchy.
  static void Activate(GameObject& root);
  static void Deactivate(GameObject& root);
  static void EnableComponent(Component& c);   // Awake if needed, then OnEnable
  static void DisableComponent(Component& c);  // OnDisable if OnEnable was delivered
  // OnDisable and OnDestroy of a subtree that is about to be freed.
  static void Teardown(GameObject& root);
  static void TeardownComponent(Component& c);
};

}  // namespace engine
