/*
 * Stands in for a window by serving queued input: polling appends the pending events in order and
 * empties the queue, so each is delivered once.
 */
#include "engine/sdl/OffscreenPlatform.h"

#include <iterator>

#include "engine/sdl/SystemLanguages.h"

namespace engine::sdl {

void OffscreenPlatform::PollEvents(std::vector<InputEvent>& events) {
  events.insert(events.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_.clear();
}

std::vector<std::string> OffscreenPlatform::PreferredLanguages() const { return SystemPreferredLanguages(); }

}  // namespace engine::sdl
