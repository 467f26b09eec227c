// Checked access to things the scene is expected to provide. A missing one throws
// engine::MissingReference, which ends the callback in progress like any other bad scene data,
// instead of dereferencing nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"

template <class T>
T& Require(T* target, std::string_view what) {
  if (!target) throw engine::MissingReference(std::string(what) + " is missing");
  return *target;
}

template <class T>
T& RequireComponent(const engine::GameObject& owner) {
  T* component = owner.GetComponent<T>();
  if (!component) throw engine::MissingReference("'" + owner.name + "' lacks a component it needs");
  return *component;
}

// The active object bearing `tag`.
engine::GameObject& RequireWithTag(std::string_view tag);
// The active object named `name`.
engine::GameObject& RequireNamed(std::string_view name);
