// Numbers fingers the way the game sees them on every backend: from 0 in the order they touch
// down, the lowest free number first (a finger's number is free again once it lifts).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::app {

class FingerNumbers {
 public:
  // The number of the finger the backend calls `id`; a new one when it is touching down.
  // Nothing for a finger that went down before we looked.
  std::optional<int> Of(int64_t id, bool touchingDown);
  void Lift(int number);

 private:
  std::vector<std::optional<int64_t>> ids_;  // index: the finger's number
};

}  // namespace engine::app
