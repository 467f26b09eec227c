// Writes a replay for the runner's --replay, one event a line as "FRAME EVENT ARGS", with the
// primary mouse button. Each event falls one frame after the one before unless Wait says more.
#pragma once

#include <string>
#include <string_view>

#include "ScreenRect.h"

namespace acceptance {

class ReplayWriter {
 public:
  void Wait(int frames) { frame_ += frames; }
  void Move(ScreenPoint to) { Event("move", to); }
  void Press(ScreenPoint at) { Event("down 0", at); }
  void Release(ScreenPoint at) { Event("up 0", at); }
  void Click(ScreenPoint at);
  // Moves to `from`, presses there and moves to `to` in `steps` even steps, `framesPerStep`
  // apart. The button stays down.
  void Drag(ScreenPoint from, ScreenPoint to, int steps, int framesPerStep);

  // The frames the replay covers, waits after its last event included.
  int frames() const { return frame_; }
  const std::string& text() const { return text_; }

 private:
  void Event(std::string_view event, ScreenPoint at);

  int frame_ = 0;  // of the last event or wait; the first event is on frame 1
  std::string text_;
};

}  // namespace acceptance
