// The clone check every component type goes through: a small tree holding the component, with
// each reference it declares pointed inside the tree or outside it in turn, is instantiated,
// and the copy's references must lead to the copies of what was inside and to the very objects
// outside.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"

namespace testsupport {

struct ComponentType {
  const std::type_info* type;
  size_t size;
  std::function<engine::Component*(engine::GameObject&)> add;
};

template <class... T>
std::vector<ComponentType> ComponentTypes() {
  return {ComponentType{&typeid(T), sizeof(T),
                        [](engine::GameObject& owner) -> engine::Component* { return owner.AddComponent<T>(); }}...};
}

// What went wrong for the components of `types`, one line each; empty when nothing did. The
// trees are built under `holder`, which must be inactive so that no component wakes. Every
// type a reference refers to must be among `types` (or be GameObject).
std::vector<std::string> CloneReferenceFaults(const std::vector<ComponentType>& types, engine::GameObject& holder);

// The number of references `component` declares.
int DeclaredReferences(engine::Component& component);

// The components of `copy`, a fresh copy of `original`, that still hold a reference to an object
// of the original tree among their own fields: one the type forgot to declare, which Instantiate
// therefore left behind. Every type in the tree must be among `types`.
std::vector<std::string> LeftBehind(const engine::GameObject& original, const engine::GameObject& copy,
                                    const std::vector<ComponentType>& types);

}  // namespace testsupport
