#include <stdexcept>
#include <unordered_map>

#include "Lifecycle.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Maps originals to their copies while a tree is instantiated, and points a reference whose
// target was inside the copied tree at the target's copy.
class ReferenceMap final : public ReferenceVisitor {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

 protected:
  void Visit(const ReferenceField& field) override {
    const Object* target = field.target();
    if (!target) return;
    if (auto it = map_.find(target); it != map_.end()) field.Assign(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace

// Deep copies of object trees, with the references inside the tree remapped.
class Instantiation {
 public:
  static std::unique_ptr<GameObject> CopyTree(const GameObject& source, ReferenceMap& map,
                                              std::vector<Component*>& copies) {
    auto copy = std::make_unique<GameObject>(source.name);
    copy->components_.clear();
    copy->transform_ = nullptr;
    copy->tag = source.tag;
    copy->activeSelf_ = source.activeSelf_;
    map.Add(&source, copy.get());
    for (const auto& component : source.components_) {
      if (component->destroyPending_) continue;
      std::unique_ptr<Component> c = component->Clone();
      map.Add(component.get(), c.get());
      copies.push_back(c.get());
      c->owner_ = copy.get();
      if (auto* rt = dynamic_cast<RectTransform*>(c.get())) copy->transform_ = rt;
      copy->components_.push_back(std::move(c));
    }
    for (const auto& child : source.children_) {
      if (child->destroyPending_) continue;
      auto childCopy = CopyTree(*child, map, copies);
      childCopy->parent_ = copy.get();
      copy->children_.push_back(std::move(childCopy));
    }
    return copy;
  }

  static GameObject* Run(const GameObject& original, GameObject* parent) {
    Scene* scene = parent ? parent->scene() : Scene::Active();
    if (!scene && !parent) throw std::logic_error("Instantiate needs a running scene");
    ReferenceMap map;
    std::vector<Component*> copies;
    std::unique_ptr<GameObject> copy = CopyTree(original, map, copies);
    copy->name = original.name + "(Clone)";
    for (Component* c : copies) c->VisitReferences(map);

    GameObject* raw = copy.get();
    if (parent) {
      // Placed under the parent with the original's local placement.
      raw->parent_ = parent;
      parent->children_.push_back(std::move(copy));
    } else {
      // At the top of the scene, where the original appears in the world.
      Vector3 position = original.transform().position();
      Vector3 scale = original.transform().lossyScale();
      raw->scene_ = scene;
      scene->roots_.push_back(std::move(copy));
      raw->transform().SetLocalScale(scale);
      raw->transform().SetPosition(position);
    }
    Scene::MarkDirty();
    if (raw->activeInHierarchy() && !Lifecycle::Suppressed(*raw)) Lifecycle::Activate(*raw);
    return raw;
  }
};

GameObject* Instantiate(const GameObject& original, GameObject* parent) { return Instantiation::Run(original, parent); }

}  // namespace engine
