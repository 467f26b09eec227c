// The last input events fed to a run, kept to show what led up to a failure; printed as lines
// of a replay file.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/Input.h"

class EventTrail {
 public:
  explicit EventTrail(size_t capacity) : capacity_(capacity) {}

  void Add(int frame, const engine::InputEvent& event);
  void Clear() { events_.clear(); }
  // One replay line per event, oldest first.
  std::string Lines() const;

 private:
  struct Entry {
    int frame;
    engine::InputEvent event;
  };
  size_t capacity_;
  std::deque<Entry> events_;
};
