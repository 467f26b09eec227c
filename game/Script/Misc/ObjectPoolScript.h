// Lends out copies of one template and takes them back for reuse, so rebuilding the item list
// and picking blocks up create no new objects once enough copies exist.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ObjectPoolScript;

// Carried by every copy a pool lends out: names the pool it has to go back to.
class PooledObject : public engine::Cloneable<PooledObject> {
 public:
  engine::Ref<ObjectPoolScript> pool;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(pool); }
};

class ObjectPoolScript : public engine::Cloneable<ObjectPoolScript> {
 public:
  engine::Ref<engine::GameObject> prefab;
  // Copies that came back, inactive, waiting under the pool's object; a stack, the last
  // returned at the back and lent first.
  std::vector<engine::Ref<engine::GameObject>> inactiveInstances;

  // An active copy of the template, detached from any parent.
  engine::GameObject& GetObject();
  // Takes a copy back. Anything this pool did not make is destroyed with a warning.
  void ReturnObject(engine::GameObject& toReturn);

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(prefab);
    visit(inactiveInstances);
  }
};
