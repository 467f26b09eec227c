/*
 * Collects input events into one InputFrame per context and answers queries from it. Each frame
 * BeginFrame must run first to drop what lasted a single frame, then Apply adds the new events in
 * the order they arrived. Held buttons, the pointer and live touches carry over between frames.
 * The first finger also acts as mouse button 0, so code that reads only the mouse works with
 * touch.
 */
#include "engine/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Context.h"

namespace engine {
namespace {
InputFrame& Frame() { return Context::Current().Get<InputFrame>(); }
bool ValidButton(int b) { return b >= 0 && b < InputFrame::kButtons; }

struct ModifierName {
  KeyModifier bit;
  std::string_view prefix;
};
// The order here fixes the order of prefixes in KeyChordText, whatever order they were typed in.
constexpr ModifierName kModifierNames[] = {{kCtrl, "Ctrl+"}, {kShift, "Shift+"}, {kAlt, "Alt+"}};
}  // namespace

bool IsPadButton(std::string_view name) {
  return std::find(std::begin(kPadButtons), std::end(kPadButtons), name) != std::end(kPadButtons);
}

std::string KeyChordText(const KeyChord& chord) {
  std::string text;
  for (const ModifierName& m : kModifierNames) {
    if (chord.modifiers & m.bit) text += m.prefix;
  }
  return text + chord.name;
}

KeyChord ParseKeyChord(std::string_view text) {
  KeyChord chord;
  // Repeats until a pass finds no prefix, so any order works: in "Shift+Ctrl+S" the first pass
  // takes Shift and the second takes Ctrl.
  for (bool found = true; found;) {
    found = false;
    for (const ModifierName& m : kModifierNames) {
      // Something must remain after the prefix: "Ctrl+" alone stays a key name, while "Ctrl++" is
      // Ctrl with the key "+".
      if (text.size() > m.prefix.size() && text.starts_with(m.prefix)) {
        chord.modifiers |= m.bit;
        text.remove_prefix(m.prefix.size());
        found = true;
      }
    }
  }
  chord.name = std::string(text);
  return chord;
}

void InputFrame::BeginFrame() {
  std::fill(std::begin(down), std::end(down), false);
  std::fill(std::begin(up), std::end(up), false);
  wheel = 0;
  keysDown.clear();
  padDown.clear();
  text.clear();
  focusLost = false;
  // Ended touches stay for the frame that reports them and go here. This must come before the
  // phases are reset, or they would turn Stationary and never leave.
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches) t.phase = TouchPhase::Stationary;
}

void InputFrame::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Move:
      pointer = e.position;
      pointerIsTouch = false;
      break;
    case InputEvent::Type::Down:
      pointer = e.position;
      pointerIsTouch = false;
      // A press and release within one frame leave both down and up set and held false, so a quick
      // click is not lost.
      if (ValidButton(e.button)) held[e.button] = down[e.button] = true;
      break;
    case InputEvent::Type::Up:
      pointer = e.position;
      pointerIsTouch = false;
      if (ValidButton(e.button)) {
        held[e.button] = false;
        up[e.button] = true;
      }
      break;
    case InputEvent::Type::Wheel:
      wheel += e.wheel;
      break;
    case InputEvent::Type::Key:
      // Stores how much text had arrived before the key, so a reader can put keys and typed text
      // in order: after "ab" the value is 2.
      keysDown.push_back({e.text, e.modifiers, text.size()});
      break;
    case InputEvent::Type::FocusLost:
      focusLost = true;
      padHeld.clear();  // a controller's releases go to the window that has the focus
      break;
    case InputEvent::Type::PadDown:
      padDown.push_back(e.text);
      // A repeated press is reported again in padDown but held only once, so one release clears
      // it.
      if (std::find(padHeld.begin(), padHeld.end(), e.text) == padHeld.end()) padHeld.push_back(e.text);
      break;
    case InputEvent::Type::PadUp:
      std::erase(padHeld, e.text);
      break;
    case InputEvent::Type::Text:
      text += e.text;
      break;
    case InputEvent::Type::Touch:
      ApplyTouch(e);
      break;
    case InputEvent::Type::Clipboard:
      break;
  }
}

// For touches, `button` carries the finger id.
void InputFrame::ApplyTouch(const InputEvent& e) {
  const auto live = [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; };
  auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.button; });
  if (it == touches.end()) {
    // An unknown finger counts only from its start; a stray move or end is ignored.
    if (e.phase != TouchPhase::Began) return;
    // A finger becomes the pointer only when no other touch is live. If the first of two fingers
    // lifts, the second does not take over.
    if (pointerFinger < 0 && std::none_of(touches.begin(), touches.end(), live)) {
      pointerFinger = e.button;
      pointerIsTouch = true;
      pointer = e.position;
      held[0] = down[0] = true;
    }
    touches.push_back({e.button, e.position, TouchPhase::Began});
    return;
  }
  it->position = e.position;
  // A touch that began this frame and ended in it still reports its end.
  it->phase = e.phase == TouchPhase::Began ? TouchPhase::Moved : e.phase;
  if (e.button != pointerFinger) return;
  pointer = e.position;
  // A canceled touch releases the button just like an ended one, so held[0] does not stick.
  if (!live(*it)) {
    held[0] = false;
    up[0] = true;
    pointerFinger = -1;
  }
}

InputFrame& Input::Current() { return Frame(); }
bool Input::GetMouseButton(int b) { return ValidButton(b) && Frame().held[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && Frame().down[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && Frame().up[b]; }
Vector2 Input::mousePosition() { return Frame().pointer; }
float Input::mouseScrollDelta() { return Frame().wheel; }
int Input::touchCount() { return static_cast<int>(Frame().touches.size()); }
// The reference points into the frame's list and does not survive the next change to it.
const Touch& Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) throw std::out_of_range("Index out of bounds: touch " + std::to_string(index));
  return Frame().touches[index];
}
// Ignores modifiers, so "S" is also found when Ctrl+S was pressed.
bool Input::GetKeyDown(std::string_view name) {
  return std::any_of(Frame().keysDown.begin(), Frame().keysDown.end(), [&](const KeyChord& k) { return k.name == name; });
}
bool Input::GetKeyDown(std::string_view name, int modifiers) {
  return std::any_of(Frame().keysDown.begin(), Frame().keysDown.end(),
                     [&](const KeyChord& k) { return k.name == name && k.modifiers == modifiers; });
}
bool Input::GetPadButtonDown(std::string_view button) {
  return std::find(Frame().padDown.begin(), Frame().padDown.end(), button) != Frame().padDown.end();
}
bool Input::GetPadButton(std::string_view button) {
  return std::find(Frame().padHeld.begin(), Frame().padHeld.end(), button) != Frame().padHeld.end();
}
const std::string& Input::inputString() { return Frame().text; }
bool Input::pointerIsTouch() { return Frame().pointerIsTouch; }

}  // namespace engine
