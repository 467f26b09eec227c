// Looks a widget up among a screen's children by path. A missing one is logged and gives an
// empty handle, so the screen still opens without that control.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"

void LogMissingChild(const engine::GameObject& root, std::string_view path);

template <class T>
engine::Ref<T> FindInChildren(const engine::GameObject& root, std::string_view path) {
  const engine::GameObject* child = root.FindChild(path);
  T* component = child ? child->GetComponent<T>() : nullptr;
  if (!component) LogMissingChild(root, path);
  return engine::Ref<T>(component);
}
