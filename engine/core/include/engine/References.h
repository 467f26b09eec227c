// The references a component declares: each component type lists its reference fields once, in
// VisitReferences, and whatever needs them walks that list. Instantiate points the ones that led
// inside a copied tree at the copies; tests fill and check them for every component type.
#pragma once

#include <ranges>

#include "engine/Object.h"

namespace engine {

// One reference field of a component, whatever the type it refers to.
class ReferenceField {
 public:
  template <class T>
  explicit ReferenceField(Ref<T>& ref)
      : ref_(&ref),
        target_([](void* r) -> Object* { return static_cast<Ref<T>*>(r)->Get(); }),
        assign_([](void* r, Object* object) {
          T* target = dynamic_cast<T*>(object);
          if (target) *static_cast<Ref<T>*>(r) = Ref<T>(target);
          return target != nullptr;
        }) {}

  // What it refers to; nullptr when unset or gone.
  Object* target() const { return target_(ref_); }
  // Points the field at `object` when that is of the field's type; returns whether it did.
  bool Assign(Object* object) const { return assign_(ref_, object); }

 private:
  void* ref_;
  Object* (*target_)(void*);
  bool (*assign_)(void*, Object*);
};

// Walks the reference fields a component declares: `visit(field)` for one Ref, `visit(list)`
// for a vector or array of them.
class ReferenceVisitor {
 public:
  virtual ~ReferenceVisitor() = default;

  template <class T>
  void operator()(Ref<T>& ref) {
    Visit(ReferenceField(ref));
  }
  template <std::ranges::range Refs>
  void operator()(Refs& refs) {
    for (auto& ref : refs) (*this)(ref);
  }

 protected:
  virtual void Visit(const ReferenceField& field) = 0;
};

}  // namespace engine
