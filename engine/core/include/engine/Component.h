// Base of every component: lifecycle callbacks, its owner, copying for Instantiate and the
// declaration of its reference fields.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/Object.h"
#include "engine/References.h"

namespace engine {

class GameObject;
class RectTransform;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  RectTransform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Fixed steps run only while an active component of the scene wants them, so an idle game
  // can sleep. A component asks while it has fixed-step work and stops when it is done; copies
  // start without asking.
  void SetWantsFixedUpdate(bool wants);
  bool wantsFixedUpdate() const { return wantsFixedUpdate_; }

  // Lifecycle, called by the engine inside its error guard.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Instantiate copies a component with Clone() and then points the references it declares that
  // led inside the original tree at their copies. A type with reference fields (Ref<T>, or
  // vectors and arrays of them) passes each to `visit` here, its base's first.
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void VisitReferences(ReferenceVisitor& visit) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Lifecycle;
  friend class Instantiation;
  friend void Destroy(GameObject* object);
  friend void Destroy(Component* component);

  GameObject* owner_ = nullptr;  // the owner outlives its components
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyPending_ = false;
  bool wantsFixedUpdate_ = false;
};

// Gives a component type its Clone() through its copy constructor:
//   class Image : public Cloneable<Image, Graphic> { … };
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    static_assert(std::is_copy_constructible_v<Derived>, "components copy by their copy constructor");
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
