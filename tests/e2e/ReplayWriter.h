// Writes a replay for the runner's --replay, one event a line as "FRAME EVENT ARGS", with the
// primary mouse button or the first finger, and keys. Each event falls one frame after the one before
// unless Wait says more.
#pragma once

#include <string>
#include <string_view>

#include "ScreenRect.h"

namespace acceptance {

enum class Pointer { Mouse, Finger };

class ReplayWriter {
 public:
  explicit ReplayWriter(Pointer pointer = Pointer::Mouse) : pointer_(pointer) {}

  void Wait(int frames) { frame_ += frames; }
  // A finger that is not down has nowhere to move: its frame passes without an event.
  void Move(ScreenPoint to);
  void Press(ScreenPoint at);
  void Release(ScreenPoint at);
  void Click(ScreenPoint at);
  // A key with its modifiers, as the replay names it: "Ctrl+Z".
  void Key(std::string_view name);
  // Moves to `from`, presses there and moves to `to` in `steps` even steps, `framesPerStep`
  // apart. The button stays down.
  void Drag(ScreenPoint from, ScreenPoint to, int steps, int framesPerStep);

  // The frames the replay covers, waits after its last event included.
  int frames() const { return frame_; }
  const std::string& text() const { return text_; }

 private:
  void Event(std::string_view event, ScreenPoint at);

  Pointer pointer_;
  bool pressed_ = false;
  int frame_ = 0;  // of the last event or wait; the first event is on frame 1
  std::string text_;
};

}  // namespace acceptance
