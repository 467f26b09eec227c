/*
 * Drives the engine with injected input: the input methods queue events on the platform, and Step
 * runs the frames that follow. PollInput applies whatever is pending to a frame's input. Click,
 * Drag, Tap and TouchDrag chain the two, stepping after each event so that press and release are
 * not handed over together.
 */
#include "engine/HeadlessRuntime.h"

namespace engine {

void HeadlessPlatform::PollInput(InputFrame& frame) {
  // Events are applied in the order they stand in the list, then dropped, so that none is applied
  // a second time.
  for (const InputEvent& e : pending_) frame.Apply(e);
  pending_.clear();
}

HeadlessRuntime::HeadlessRuntime(Vector2 screenSize) : platform_(screenSize), engine_(platform_) {}

HeadlessRuntime::~HeadlessRuntime() = default;

void HeadlessRuntime::Load(const std::function<void(Scene&)>& builder) { engine_.LoadScene(builder); }

void HeadlessRuntime::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_.Frame(dt);
}

void HeadlessRuntime::MoveTo(Vector2 p) { platform_.Queue({.type = InputEvent::Type::Move, .position = p}); }
void HeadlessRuntime::Press(Vector2 p, int button) {
  platform_.Queue({.type = InputEvent::Type::Down, .position = p, .button = button});
}
void HeadlessRuntime::Release(Vector2 p, int button) {
  platform_.Queue({.type = InputEvent::Type::Up, .position = p, .button = button});
}
void HeadlessRuntime::Wheel(float dy) {
  platform_.Queue({.type = InputEvent::Type::Wheel, .wheel = dy});
}
void HeadlessRuntime::Key(std::string keyName) {
  KeyChord chord = ParseKeyChord(keyName);
  // Only the name is moved out of the chord; its modifiers are still read afterwards.
  platform_.Queue({.type = InputEvent::Type::Key, .text = std::move(chord.name), .modifiers = chord.modifiers});
}

void HeadlessRuntime::LoseFocus() { platform_.Queue({.type = InputEvent::Type::FocusLost}); }
void HeadlessRuntime::Text(std::string utf8) {
  platform_.Queue({.type = InputEvent::Type::Text, .text = std::move(utf8)});
}
void HeadlessRuntime::Touch(TouchPhase phase, Vector2 p, int finger) {
  // The finger's number travels in the event's button field.
  platform_.Queue({.type = InputEvent::Type::Touch, .position = p, .button = finger, .phase = phase});
}

void HeadlessRuntime::Click(Vector2 p, int button) {
  MoveTo(p);
  Step();
  Press(p, button);
  Step();
  Release(p, button);
  Step();
}

void HeadlessRuntime::Drag(Vector2 from, Vector2 to, int steps) {
  MoveTo(from);
  Step();
  Press(from, 0);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // The cast keeps the division fractional. With 4 steps from x = 0 to x = 100 the pointer
    // visits 25, 50, 75 and 100, so it already stands on `to` when the button is released.
    MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Step();
  }
  Release(to, 0);
  Step();
}

void HeadlessRuntime::Tap(Vector2 p) {
  Touch(TouchPhase::Began, p);
  Step();
  Touch(TouchPhase::Ended, p);
  Step();
}

void HeadlessRuntime::TouchDrag(Vector2 from, Vector2 to, int steps) {
  Touch(TouchPhase::Began, from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    Touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
    Step();
  }
  Touch(TouchPhase::Ended, to);
  Step();
}

}  // namespace engine
