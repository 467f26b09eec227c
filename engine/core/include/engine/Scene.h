// The running scene: its top objects, creation with every Awake before any Start, Instantiate,
// deferred Destroy, and the per-frame passes over components in hierarchy order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Timers.h"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that Find, Instantiate and Destroy work on.
  static Scene* Active();

  // Runs `builder` to create the scene's objects, then Awake and OnEnable of every active
  // component in hierarchy order. Start follows at the next start phase.
  void Build(const std::function<void(Scene&)>& builder);
  GameObject* CreateRoot(std::string name);
  // Puts a detached tree at the top of this scene.
  GameObject* AddRoot(std::unique_ptr<GameObject> root);
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const { return roots_.at(index).get(); }
  size_t ObjectCount() const;

  // Frame passes (the engine calls them in its frame order). A fixed step reaches only the
  // components that want fixed steps.
  void RunFixedUpdate();
  // Some active component wants fixed steps now.
  bool WantsFixedUpdate();
  void RunStartPhase();
  void RunUpdate();
  void FlushDestroys();

  // Callbacks due at moments of the wall clock; they end with the scene.
  Timers& timers() { return timers_; }

  // Something visible changed since the last draw.
  static void MarkDirty();
  static bool ConsumeDirty();

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Instantiation;
  friend void Destroy(GameObject* object);
  friend void Destroy(Component* component);

  friend class Component;

  void CollectComponents(std::vector<Ref<Component>>& out) const;
  void AddFixedUpdateUser(Component& component);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  std::vector<Ref<Component>> scratch_;  // reused by every pass so a frame allocates nothing
  std::vector<Ref<Component>> fixedUsers_;  // asked for fixed steps; pruned when they stop
  Timers timers_;
  bool building_ = false;
};

// Deep copy of any tree (a template or a live object), named "<name>(Clone)". References that
// led inside the original tree point at the matching copies; references that lead outside stay.
// The copy is placed under `parent` keeping its local placement, or at the top of the scene at
// the original's world position and scale. Awake and OnEnable of its active components run
// before it returns.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

template <class T>
T* Instantiate(const T& component, GameObject* parent = nullptr) {
  GameObject* copy = Instantiate(component.gameObject(), parent);
  return copy->GetComponent<T>();
}

// Takes effect at the end of the frame; until then the object stays readable.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
