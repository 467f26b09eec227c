// Keeps at most one of its toggles on.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  // Whether a click may turn the last toggle that is on off.
  bool allowSwitchOff = false;

  ToggleGroup() = default;
  // A copy starts with no members: its toggles register when they are enabled.
  ToggleGroup(const ToggleGroup& other) : Cloneable(other), allowSwitchOff(other.allowSwitchOff) {}

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns every other member off.
  void NotifyToggleOn(Toggle& toggle);
  bool AnyTogglesOn() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
