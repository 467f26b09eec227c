/*
 * Builds the replay as text in memory, with one running frame counter behind it. Pointer calls end
 * in Event, which advances the counter before it writes a line, so no two events share a frame;
 * Key does the same for itself.
 */
#include "ReplayWriter.h"

#include <cmath>

namespace acceptance {

void ReplayWriter::Move(ScreenPoint to) {
  if (pointer_ == Pointer::Mouse) Event("move", to);
  else if (pressed_) Event("touch move", to);
  else Wait(1);
}

void ReplayWriter::Press(ScreenPoint at) {
  pressed_ = true;
  Event(pointer_ == Pointer::Mouse ? "down 0" : "touch begin", at);
}

void ReplayWriter::Release(ScreenPoint at) {
  pressed_ = false;
  Event(pointer_ == Pointer::Mouse ? "up 0" : "touch end", at);
}

void ReplayWriter::Click(ScreenPoint at) {
  Move(at);
  Press(at);
  Release(at);
}

void ReplayWriter::Key(std::string_view name) {
  ++frame_;
  text_ += std::to_string(frame_) + " key " + std::string(name) + '\n';
}

void ReplayWriter::Drag(ScreenPoint from, ScreenPoint to, int steps, int framesPerStep) {
  Move(from);
  Press(from);
  for (int step = 1; step <= steps; ++step) {
    // The last step gives t = 1, so the drag ends on `to` itself.
    const double t = static_cast<double>(step) / steps;
    // Move takes one frame itself: with framesPerStep 3, two are waited and the move lands on the
    // third.
    Wait(framesPerStep - 1);
    Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
}

void ReplayWriter::Event(std::string_view event, ScreenPoint at) {
  ++frame_;
  // Whole pixels keep the file readable; the points aimed at are far from any edge.
  text_ += std::to_string(frame_) + ' ' + std::string(event) + ' ' + std::to_string(std::lround(at.x)) + ' ' +
           std::to_string(std::lround(at.y)) + '\n';
}

}  // namespace acceptance
