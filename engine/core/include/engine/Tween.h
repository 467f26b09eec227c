// Tweening: move an object to a world position over a duration, then call back. Advanced by
// the frame loop after the event system.
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

enum class Ease { Linear, OutQuad };

class Tween {
 public:
  // Moves `object` from where it is now to `target` (world units). With `snapping` every
  // position is rounded to whole units. The callback runs once the object has arrived.
  static void MoveTo(GameObject& object, Vector3 target, float duration, bool snapping = false,
                     std::function<void()> onComplete = {}, Ease ease = Ease::OutQuad);
  static void Advance(float dt);
  static bool Active();  // something is moving
  static void Clear();
  // For players who asked for reduced motion: every move jumps to its end at the next advance,
  // and its callback runs as it would on arrival.
  static void SetInstant(bool instant);
  static bool Instant();
};

}  // namespace engine
