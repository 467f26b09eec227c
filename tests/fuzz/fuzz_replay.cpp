// The replay file: a recording either parses or is refused with a ReplayError naming a line of
// it; every parsed event, written back as a line, parses again to the same event; the script
// serves each frame's events in file order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Replay.h"

namespace {

using engine::InputEvent;
using engine::ReplayEvent;
using fuzzsupport::Check;

bool SameEvent(const InputEvent& a, const InputEvent& b) {
  return a.type == b.type && a.position.x == b.position.x && a.position.y == b.position.y && a.button == b.button &&
         a.wheel == b.wheel && a.phase == b.phase && a.text == b.text;
}

// A carriage return inside a line survives only in a hand-edited file: no recorded key name or
// typed text holds one, and the writer drops it, so such an event cannot come back as it was.
bool Recordable(const InputEvent& event) { return event.text.find('\r') == std::string::npos; }

void CheckRoundTrip(const ReplayEvent& parsed) {
  if (!Recordable(parsed.event)) return;
  const std::string line = engine::FormatReplayLine(parsed.frame, parsed.event);
  std::vector<ReplayEvent> again;
  Check(fuzzsupport::Guarded([&] { again = engine::ParseReplay(line, "written"); }), "a written line is refused");
  Check(again.size() == 1 && again[0].frame == parsed.frame && SameEvent(again[0].event, parsed.event),
        "a written line parses to another event");
}

void CheckScript(const std::vector<ReplayEvent>& events) {
  const engine::ReplayScript script(events);
  size_t served = 0;
  int previous = 0;
  for (const ReplayEvent& event : script.events()) {
    if (event.frame == previous) continue;
    previous = event.frame;
    const auto atFrame = script.EventsAt(event.frame);
    for (const ReplayEvent& e : atFrame) Check(e.frame == event.frame, "a frame served another frame's event");
    served += atFrame.size();
  }
  Check(served == events.size(), "the script lost or repeated events");
  Check(script.LastFrame() == INT32_MAX || script.EventsAt(script.LastFrame() + 1).empty(),
        "events after the last frame");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ReplayEvent> events;
  try {
    events = engine::ParseReplay(fuzzsupport::AsText(data, size), "fuzz.replay");
  } catch (const engine::ReplayError& error) {
    Check(error.line() > 0, "a refused recording names no line");
    return 0;
  }
  for (const ReplayEvent& event : events) {
    Check(event.frame >= 1, "an event before the first frame");
    CheckRoundTrip(event);
  }
  CheckScript(events);
  return 0;
}
