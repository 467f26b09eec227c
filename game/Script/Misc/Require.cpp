/*
 * Turns scene lookups by tag or name into references, throwing an error that names the missing
 * object.
 */
#include "Script/Misc/Require.h"

engine::GameObject& RequireWithTag(std::string_view tag) {
  return Require(engine::GameObject::FindWithTag(tag), "the object tagged " + std::string(tag));
}

engine::GameObject& RequireNamed(std::string_view name) {
  return Require(engine::GameObject::Find(name), "the object named " + std::string(name));
}
