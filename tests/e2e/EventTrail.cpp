/*
 * Keeps a queue of input events, dropping the oldest once it is full, and formats them as text on
 * request.
 */
#include "EventTrail.h"

#include "engine/Replay.h"

void EventTrail::Add(int frame, const engine::InputEvent& event) {
  if (events_.size() == capacity_) events_.pop_front();
  events_.push_back({frame, event});
}

std::string EventTrail::Lines() const {
  std::string lines;
  for (const Entry& e : events_) lines += engine::FormatReplayLine(e.frame, e.event) + "\n";
  return lines;
}
