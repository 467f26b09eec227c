// This frame's input as the game reads it: buttons that went down or up this frame, the
// pointer in screen pixels (origin lower left), touches, wheel, keys and text.
//
// The first finger also drives the pointer and the primary button, as the mouse does: the one
// that touches down while no other finger is down presses, moves and releases them, so code
// that reads the pointer (a held block following it, a drop on release) works for touch too.
// Further fingers only show among the touches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{};
  TouchPhase phase = TouchPhase::Began;
};

// Modifier keys held with a key, as bits.
enum KeyModifier : int { kNoModifier = 0, kCtrl = 1, kShift = 2, kAlt = 4 };

// A key with its modifiers, written "Ctrl+Shift+Z": the modifiers in this order, each joined to
// the SDL key name with "+".
struct KeyChord {
  std::string name;
  int modifiers = kNoModifier;
  // Among a frame's keys: the bytes of the frame's text typed before this key, so a text field
  // applies keys and typing in the order they came.
  size_t textBefore = 0;
};
std::string KeyChordText(const KeyChord& chord);
// Reads leading "Ctrl+", "Shift+" and "Alt+" (in any order) off `text`; what remains is the key
// name, so "+" and "Keypad +" stay key names. Nothing is read off when no name would remain.
KeyChord ParseKeyChord(std::string_view text);

// The buttons of a game controller, by the names SDL gives them ("a", "dpup", "leftshoulder").
// A and B are the lower and right face buttons, X and Y the left and upper ones, wherever a
// maker prints its own letters.
constexpr std::string_view kPadButtons[] = {
    "a",     "b",         "x",          "y",            "back",   "guide",  "start",  "leftstick",
    "rightstick", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
bool IsPadButton(std::string_view name);

// One event as a platform delivers it (also one line of a replay file).
struct InputEvent {
  // Clipboard: the text a paste read from the system's clipboard. A recording carries it so
  // that the paste plays back alike; a frame takes no notice of it.
  enum class Type { Move, Down, Up, Wheel, Key, Text, Touch, FocusLost, Clipboard, PadDown, PadUp };
  Type type = Type::Move;
  Vector2 position{};
  int button = 0;    // 0 primary, 1 secondary, 2 middle; the finger id of a touch
  float wheel = 0;   // positive: away from the user
  TouchPhase phase = TouchPhase::Began;
  std::string text{};  // key name (SDL's), typed UTF-8, the clipboard's or a controller button (kPadButtons)
  int modifiers = kNoModifier;  // of a key
};

struct InputFrame {
  static constexpr int kButtons = 3;
  Vector2 pointer;
  bool held[kButtons] = {};
  bool down[kButtons] = {};
  bool up[kButtons] = {};
  float wheel = 0;
  std::vector<Touch> touches;
  std::vector<KeyChord> keysDown;
  std::vector<std::string> padDown;  // controller buttons pressed this frame, in order
  std::vector<std::string> padHeld;  // controller buttons held now
  std::string text;
  int pointerFinger = -1;       // the finger driving the pointer, -1 while none does
  bool pointerIsTouch = false;  // a finger moved the pointer last: nothing hovers once it lifts
  bool focusLost = false;       // the window lost the keyboard focus this frame

  // Forgets what happened last frame; keeps the pointer, held buttons and live touches.
  void BeginFrame();
  void Apply(const InputEvent& e);

 private:
  void ApplyTouch(const InputEvent& e);
};

class Input {
 public:
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static float mouseScrollDelta();
  static int touchCount();
  static const Touch& GetTouch(int index);  // throws std::out_of_range
  // Whatever modifiers were held with it.
  static bool GetKeyDown(std::string_view keyName);
  // With exactly these modifiers held.
  static bool GetKeyDown(std::string_view keyName, int modifiers);
  // A controller button (any controller) went down this frame, or is held.
  static bool GetPadButtonDown(std::string_view button);
  static bool GetPadButton(std::string_view button);
  static const std::string& inputString();
  // Whether a finger rather than the mouse moved the pointer last (texts then say "tap", not
  // "click").
  static bool pointerIsTouch();

  static InputFrame& Current();
};

}  // namespace engine
