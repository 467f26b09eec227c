/*
 * Reuses returned copies before making new ones; the PooledObject mark put on each new copy
 * decides whether ReturnObject keeps or destroys it.
 */
#include "Script/Misc/ObjectPoolScript.h"

#include "engine/Log.h"
#include "engine/Scene.h"

engine::GameObject& ObjectPoolScript::GetObject() {
  engine::GameObject* spawned = nullptr;
  if (!inactiveInstances.empty()) {
    // Copied out, because pop_back would leave a reference dangling.
    const engine::Ref<engine::GameObject> top = inactiveInstances.back();
    inactiveInstances.pop_back();
    spawned = &top.Require();
  } else {
    spawned = engine::Instantiate(prefab.Require());
    spawned->AddComponent<PooledObject>()->pool = this;
  }
  spawned->SetParent(nullptr, true);
  spawned->SetActive(true);
  return *spawned;
}

void ObjectPoolScript::ReturnObject(engine::GameObject& toReturn) {
  const auto* pooled = toReturn.GetComponent<PooledObject>();
  // Copies from another pool carry the mark too, so the pool itself is compared.
  if (pooled && pooled->pool == this) {
    toReturn.SetParent(&gameObject(), true);
    toReturn.transform().SetPosition(transform().position());
    toReturn.SetActive(false);
    inactiveInstances.push_back(toReturn);
    return;
  }
  engine::Log::Warning(toReturn.name + " was returned to a pool it wasn't spawned from! Destroying.");
  engine::Destroy(&toReturn);
}
