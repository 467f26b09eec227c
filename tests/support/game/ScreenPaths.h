// Finding the controls of the running scene's screens by hierarchy path, for injected clicks.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace testsupport {

// The object at `path` under `root` ("Right/ButtonSound"); throws when there is none.
inline engine::GameObject& ChildAt(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* child = root.FindChild(path);
  if (!child) throw std::runtime_error("no object at " + root.Path() + "/" + std::string(path));
  return *child;
}

inline engine::GameObject& ChildAt(const engine::Component& screen, std::string_view path) {
  return ChildAt(screen.gameObject(), path);
}

// The UI root "Canvas".
inline engine::GameObject& CanvasRoot() {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (!canvas) throw std::runtime_error("the scene has no Canvas");
  return *canvas;
}

// The object at `path` under the UI root.
inline engine::GameObject& CanvasChild(std::string_view path) { return ChildAt(CanvasRoot(), path); }

}  // namespace testsupport
