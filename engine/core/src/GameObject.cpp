/*
 * Maintains the object tree: a parent owns its children, a scene owns its roots, and each object
 * owns its components. Only a root stores its scene, so scene() and activeInHierarchy() walk up to
 * find it. Methods that can change whether an object is active compare the state before and after
 * and call Lifecycle only on a real change, once the tree is consistent again. Suppressed objects
 * change without those calls.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "Lifecycle.h"
#include "engine/Guard.h"
#include "engine/Scene.h"

namespace engine {
namespace {

using Children = std::vector<std::unique_ptr<GameObject>>;

// Depth first, an object before its children. An inactive or dying object hides its whole subtree,
// even when a descendant matches.
GameObject* FindInTree(const GameObject& object, bool (*match)(const GameObject&, std::string_view), std::string_view key) {
  if (!object.activeSelf() || object.destroyPending()) return nullptr;
  if (match(object, key)) return const_cast<GameObject*>(&object);
  for (int i = 0; i < object.childCount(); ++i) {
    if (GameObject* hit = FindInTree(*object.GetChild(i), match, key)) return hit;
  }
  return nullptr;
}

GameObject* FindInScene(bool (*match)(const GameObject&, std::string_view), std::string_view key) {
  Scene* scene = Scene::Active();
  if (!scene) return nullptr;
  for (int i = 0; i < scene->rootCount(); ++i) {
    if (GameObject* hit = FindInTree(*scene->GetRoot(i), match, key)) return hit;
  }
  return nullptr;
}

}  // namespace

// The transform is attached first because other methods use transform() without a check. No scene
// is set yet, so no enable hook runs.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)) { AddComponent<RectTransform>(); }

GameObject::~GameObject() = default;

// The loop checks every object that has a parent; the top one is checked in the return together
// with its scene. A detached tree is therefore never active.
bool GameObject::activeInHierarchy() const {
  const GameObject* o = this;
  for (; o->parent_; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return o->activeSelf_ && o->scene_ != nullptr;
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  Scene::MarkDirty();
  // Under an inactive parent the flag changes but the effective state does not, so no hook runs
  // until the parent is activated.
  if (was == activeInHierarchy() || Lifecycle::Suppressed(*this)) return;
  if (active) {
    Lifecycle::Activate(*this);
  } else {
    Lifecycle::Deactivate(*this);
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
  return children_[index].get();
}

GameObject* GameObject::AddChild(std::string childName) {
  auto child = std::make_unique<GameObject>(std::move(childName));
  GameObject* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  // The child is already active when the caller gets it, so components added to it later are
  // enabled one by one in Attach.
  if (activeInHierarchy() && !Lifecycle::Suppressed(*this)) Lifecycle::Activate(*raw);
  Scene::MarkDirty();
  return raw;
}

// The caller receives ownership and must place the object, or it is destroyed with the returned
// pointer.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  Children* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    list = &scene_->roots_;
  } else {
    throw std::logic_error("'" + name + "' is the top of a detached tree; its owner places it");
  }
  auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
  // Moved out before the erase, which then removes only an empty slot and not the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // A null parent is a no-op only for an object that is already a scene root.
  if (newParent == parent_ && (newParent || scene_)) return;
  // IsChildOf counts the object itself, so this also refuses making an object its own parent.
  if (newParent && newParent->IsChildOf(*this)) throw std::invalid_argument("cannot parent '" + name + "' under its own child");
  Scene* targetScene = newParent ? nullptr : (scene() ? scene() : Scene::Active());
  if (!newParent && !targetScene) throw std::logic_error("no scene to move '" + name + "' into");

  // Read before detaching, because both values depend on the current chain of parents.
  const Vector3 worldPos = transform().position();
  const Vector3 worldScale = transform().lossyScale();
  const bool was = activeInHierarchy();

  std::unique_ptr<GameObject> self = DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    scene_ = targetScene;
    targetScene->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    Vector3 ps = newParent ? newParent->transform().lossyScale() : Vector3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. On an axis where
    // the parent's scale is 0 the world value is used as it is.
    transform().SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    transform().SetPosition(worldPos);
  }
  Scene::MarkDirty();
  const bool now = activeInHierarchy();
  if (was == now || Lifecycle::Suppressed(*this)) return;
  if (now) {
    Lifecycle::Activate(*this);
  } else {
    Lifecycle::Deactivate(*this);
  }
}

int GameObject::GetSiblingIndex() const {
  // The top of a detached tree has no siblings; the search through its own children finds nothing
  // and the result is 0.
  const Children& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  Children* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto moving = std::move((*list)[from]);
  list->erase(list->begin() + from);
  // The index is the final position: moving A to 2 in A, B, C, D first leaves B, C, D and then
  // gives B, C, A, D.
  list->insert(list->begin() + to, std::move(moving));
  Scene::MarkDirty();
}

// Any index past the end will do, as SetSiblingIndex clamps it.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first child with the right name at each level and does not go back to try a namesake.
// Inactive children are found too, and an empty path gives the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

GameObject* GameObject::Find(std::string_view objectName) {
  return FindInScene([](const GameObject& o, std::string_view key) { return o.name == key; }, objectName);
}

GameObject* GameObject::FindWithTag(std::string_view objectTag) {
  // Untagged objects never match, so searching for an empty tag finds nothing.
  return FindInScene([](const GameObject& o, std::string_view key) { return !o.tag.empty() && o.tag == key; }, objectTag);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  if (auto* rt = dynamic_cast<RectTransform*>(raw)) {
    if (transform_) throw std::logic_error("an object has exactly one RectTransform");
    transform_ = rt;
  }
  components_.push_back(std::move(component));
  // Comes last, so the hook sees a component that is already owned and listed.
  if (activeInHierarchy() && !Lifecycle::Suppressed(*this)) Lifecycle::EnableComponent(*raw);
}

}  // namespace engine
