/*
 * Owns the root objects and runs the callbacks of their components in phases. Each phase takes a
 * fresh snapshot of weak references into scratch_ and checks every component again just before
 * calling it, because an earlier callback may have destroyed or disabled it. RunStartPhase sets
 * started_, without which the update phases pass a component over. Destroying something in a scene
 * marks and queues it, and FlushDestroys later tears it down and removes it. The active scene and
 * the dirty flag live in the current Context, not in the scene.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "Lifecycle.h"
#include "engine/Context.h"
#include "engine/Guard.h"

namespace engine {
namespace {
struct SceneState {
  Scene* active = nullptr;
  bool dirty = true;  // something changed that the next frame must draw
};

SceneState& State() { return Context::Current().Get<SceneState>(); }

size_t CountTree(const GameObject& o) {
  size_t n = 1;
  for (int i = 0; i < o.childCount(); ++i) n += CountTree(*o.GetChild(i));
  return n;
}

// An inactive or pending object hides its whole subtree. Parents come before their children, which
// sets the callback order.
void CollectTree(const GameObject& o, std::vector<Ref<Component>>& out) {
  if (!o.activeSelf() || o.destroyPending()) return;
  for (const auto& c : o.components()) out.emplace_back(c.get());
  for (int i = 0; i < o.childCount(); ++i) CollectTree(*o.GetChild(i), out);
}
}  // namespace

Scene::Scene() { State().active = this; }

Scene::~Scene() {
  // Tear down without callbacks into a half-destroyed scene: OnDisable/OnDestroy still run.
  for (auto& root : roots_) Lifecycle::Teardown(*root);
  // Freed only after every root is torn down, so no root has been released while another's
  // callbacks run.
  roots_.clear();
  // A scene constructed later may have taken over as the active one; that must stay.
  if (State().active == this) State().active = nullptr;
}

Scene* Scene::Active() { return State().active; }

void Scene::MarkDirty() { State().dirty = true; }
bool Scene::ConsumeDirty() {
  bool was = State().dirty;
  State().dirty = false;
  return was;
}

// While building_ is set, AddRoot leaves activation to the loop below, so callbacks of the first
// root already find the later ones in place.
void Scene::Build(const std::function<void(Scene&)>& builder) {
  building_ = true;
  RunGuarded("scene builder", [&] { builder(*this); });
  building_ = false;
  // Indexed because activation may add roots, and growing roots_ would invalidate iterators.
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i]->activeSelf()) Lifecycle::Activate(*roots_[i]);
  }
}

GameObject* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<GameObject>(std::move(name))); }

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  raw->scene_ = this;
  roots_.push_back(std::move(root));
  MarkDirty();
  if (!building_ && raw->activeSelf()) Lifecycle::Activate(*raw);
  return raw;
}

size_t Scene::ObjectCount() const {
  size_t n = 0;
  for (const auto& r : roots_) n += CountTree(*r);
  return n;
}

void Scene::CollectComponents(std::vector<Ref<Component>>& out) const {
  out.clear();
  for (const auto& r : roots_) CollectTree(*r, out);
}

void Scene::AddFixedUpdateUser(Component& component) {
  const bool known = std::any_of(fixedUsers_.begin(), fixedUsers_.end(), [&](const Ref<Component>& r) { return r.Get() == &component; });
  if (!known) fixedUsers_.emplace_back(&component);
}

// Forgets components that are gone or have opted out, then tells whether at least one of the rest
// is ready to be called.
bool Scene::WantsFixedUpdate() {
  std::erase_if(fixedUsers_, [](const Ref<Component>& r) { return !r || !r->wantsFixedUpdate_; });
  return std::any_of(fixedUsers_.begin(), fixedUsers_.end(), [](const Ref<Component>& r) {
    return r->started_ && !r->destroyPending_ && r->isActiveAndEnabled();
  });
}

// Components added by a callback are not in the snapshot and wait for the next pass. The three
// phases share scratch_, so a callback must not run a phase itself: that would refill the list
// under this loop.
void Scene::RunFixedUpdate() {
  CollectComponents(scratch_);
  for (const Ref<Component>& ref : scratch_) {
    Component* c = ref.Get();
    if (c && c->wantsFixedUpdate_ && c->started_ && !c->destroyPending_ && c->isActiveAndEnabled())
      RunComponentCallback(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
  }
}

void Scene::RunStartPhase() {
  CollectComponents(scratch_);
  for (const Ref<Component>& ref : scratch_) {
    Component* c = ref.Get();
    if (c && c->awoken_ && !c->started_ && !c->destroyPending_ && c->isActiveAndEnabled()) {
      // Set before the call, so a Start that fails is not repeated every frame.
      c->started_ = true;
      RunComponentCallback(*c, "Start", [c] { c->Start(); });
    }
  }
}

void Scene::RunUpdate() {
  CollectComponents(scratch_);
  for (const Ref<Component>& ref : scratch_) {
    Component* c = ref.Get();
    if (c && c->started_ && !c->destroyPending_ && c->isActiveAndEnabled())
      RunComponentCallback(*c, "Update", [c] { c->Update(); });
  }
}

void Scene::FlushDestroys() {
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // Moved out so that a Destroy from a callback queues into the member list, not the one being
    // walked; the outer loop picks it up.
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (const Ref<GameObject>& ref : objects) {
      GameObject* o = ref.Get();
      if (!o) continue;
      Lifecycle::Teardown(*o);
      if (!ref) continue;
      auto owned = o->DetachFromParent();
      MarkDirty();
    }
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (const Ref<Component>& ref : components) {
      Component* c = ref.Get();
      // A component that went with its object in the pass above is already null here.
      if (!c) continue;
      Lifecycle::TeardownComponent(*c);
      if (!ref) continue;
      auto& list = c->gameObject().components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
      MarkDirty();
    }
  }
}

// Null and repeated calls do nothing. The object stays in memory until FlushDestroys, but
// CollectTree skips it from now on.
void Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  Scene* scene = object->scene();
  if (!scene) return;  // templates and trees outside the scene are owned elsewhere
  object->destroyPending_ = true;
  scene->pendingObjects_.emplace_back(object);
}

void Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  if (dynamic_cast<RectTransform*>(component)) return;  // an object always keeps its transform
  Scene* scene = component->gameObject().scene();
  component->destroyPending_ = true;
  // Without a scene there is no queue to flush, so the component is gone when this returns.
  if (!scene) {
    Lifecycle::TeardownComponent(*component);
    std::erase_if(component->gameObject().components_, [component](const auto& p) { return p.get() == component; });
    return;
  }
  scene->pendingComponents_.emplace_back(component);
}

}  // namespace engine
