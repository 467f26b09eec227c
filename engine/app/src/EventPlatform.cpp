/*
 * Clears the list, has PollEvents refill it, applies events in order.
 */
#include "engine/sdl/EventPlatform.h"

namespace engine::sdl {

void EventPlatform::PollInput(InputFrame& frame) {
  events_.clear();
  PollEvents(events_);
  for (const InputEvent& e : events_) frame.Apply(e);
}

}  // namespace engine::sdl
