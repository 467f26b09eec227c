// A platform whose input arrives as a list of events, so that the runner can record it or
// put a recording in its place.
#pragma once

#include <vector>

#include "engine/Platform.h"

namespace engine::sdl {

class EventPlatform : public Platform {
 public:
  // Appends this frame's input events to `events`; window events are handled inside.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  void PollInput(InputFrame& frame) final;

 private:
  std::vector<InputEvent> events_;  // reused, so a quiet frame allocates nothing
};

}  // namespace engine::sdl
