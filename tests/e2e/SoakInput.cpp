/*
 * Turns a seeded random generator into frames of input events. Next takes one frame from the front
 * of a queue; when the queue is empty, Plan first picks a gesture by weight and its planner
 * appends all the frames of that gesture at once. Targets are therefore read once per gesture, and
 * its later frames aim at where things stood when it began. The random choices share one
 * generator, so adding, removing or reordering a draw changes the input that follows for the same
 * seed.
 */
#include "SoakInput.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using engine::InputEvent;
using engine::TouchPhase;
using engine::Vector2;

InputEvent Move(Vector2 p) {
  InputEvent e;
  e.type = InputEvent::Type::Move;
  e.position = p;
  return e;
}

InputEvent Button(InputEvent::Type type, int button, Vector2 p) {
  InputEvent e;
  e.type = type;
  e.button = button;
  e.position = p;
  return e;
}
InputEvent Down(int button, Vector2 p) { return Button(InputEvent::Type::Down, button, p); }
InputEvent Up(int button, Vector2 p) { return Button(InputEvent::Type::Up, button, p); }

// The finger's number travels in the event's button field; gestures with one finger leave it at 0.
InputEvent Touch(TouchPhase phase, Vector2 p, int finger = 0) {
  InputEvent e;
  e.type = InputEvent::Type::Touch;
  e.phase = phase;
  e.position = p;
  e.button = finger;
  return e;
}

InputEvent Wheel(float dy) {
  InputEvent e;
  e.type = InputEvent::Type::Wheel;
  e.wheel = dy;
  return e;
}

InputEvent Typed(InputEvent::Type type, std::string text) {
  InputEvent e;
  e.type = type;
  e.text = std::move(text);
  return e;
}

// Whole pixels, as a mouse gives them, so the replay lines of a failure repeat it exactly.
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {std::floor(a.x + (b.x - a.x) * t), std::floor(a.y + (b.y - a.y) * t)}; }

// SDL key names; the game and its widgets react to some, the rest must be ignored.
constexpr std::array kKeys = {"Escape", "Return", "Keypad Enter", "Backspace", "Tab", "Space", "F11",
                              "Left",   "Right",  "Up",           "Down",      "A",   "1",     "Delete"};
// Besides plain text these hold multi-byte UTF-8, a line break and a number one below the smallest
// 32-bit signed integer.
constexpr std::array kTexts = {"a", "Level 7", "关卡", "é", "🙂", "0", "-2147483649", ",,,\n", "../x"};

}  // namespace

SoakInput::Frame SoakInput::Next(const std::function<SoakTargets()>& readTargets) {
  // front() on an empty deque is undefined, so Plan must leave at least one frame behind.
  if (planned_.empty()) Plan(readTargets());
  Frame frame = std::move(planned_.front());
  planned_.pop_front();
  return frame;
}

void SoakInput::Plan(const SoakTargets& t) {
  // Weights of the gestures, in the order of the cases below.
  static constexpr std::array kWeights = {30, 22, 6, 8, 5, 4, 3, 6, 4, 1};
  // The weights need not add up to 100: they sum to 89, so a click comes up 30 times in 89 and a
  // tip run once. A new gesture needs a weight and a case at the same index, or it falls through
  // to the default.
  std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
  // Drawn for every gesture, though only the two drags use it; PlanClick makes its own draw.
  const bool touch = Chance(phone_ ? 0.7 : 0.15);
  switch (pick(random_)) {
    case 0: PlanClick(t); break;
    case 1: {
      const Vector2 to = Chance(0.85) ? PointInOneOf(t.boardQuarters, t.screen) : AnyPoint(t.screen);
      PlanDrag(PointInOneOf(t.listButtons, t.screen), to, touch);
      break;
    }
    case 2: PlanDrag(AnyPoint(t.screen), AnyPoint(t.screen), touch); break;
    case 3: PlanHover(t); break;
    case 4: PlanWheel(t); break;
    case 5: PlanKeyOrText(); break;
    case 6: PlanSecondaryClick(t); break;
    case 7: PlanIdle(); break;
    case 8: PlanUnbalanced(t); break;
    default: PlanTipRun(t); break;
  }
  // A tip run plans nothing while no tip button is shown; an empty frame then keeps Next's queue
  // from being empty.
  if (planned_.empty()) Then({});
}

void SoakInput::PlanClick(const SoakTargets& t) {
  const Vector2 p = Chance(0.9) ? PointInOneOf(t.controls, t.screen) : AnyPoint(t.screen);
  const bool touch = Chance(phone_ ? 0.7 : 0.15);
  if (Chance(0.5)) Then({Move(p)});  // hover first, as a mouse does
  Then({touch ? Touch(TouchPhase::Began, p) : Down(0, p)});
  // Mostly a quick click; now and then a long press that wobbles a little.
  const int held = Chance(0.9) ? Between(0, 3) : Between(5, 60);
  // With `held` at 0 the release comes in the frame right after the press. Each wobble is taken
  // from p and not from the last position, so a long press never drifts more than 3 pixels away on
  // either axis.
  for (int i = 0; i < held; ++i) {
    const Vector2 wobble{p.x + static_cast<float>(Between(-3, 3)), p.y + static_cast<float>(Between(-3, 3))};
    Then({touch ? Touch(TouchPhase::Moved, wobble) : Move(wobble)});
  }
  Then({touch ? Touch(TouchPhase::Ended, p) : Up(0, p)});
}

void SoakInput::PlanDrag(Vector2 from, Vector2 to, bool touch) {
  Then({touch ? Touch(TouchPhase::Began, from) : Down(0, from)});
  const int steps = Between(2, 24);
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 to `steps` makes the last fraction exactly 1. From x 100 to x 200 in 4 steps
    // the points are 125, 150, 175 and 200; all but the last are then shifted by up to 15 pixels,
    // so the path is shaky but still ends on the target.
    Vector2 p = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    if (i < steps) p = {p.x + static_cast<float>(Between(-15, 15)), p.y + static_cast<float>(Between(-15, 15))};
    Then({touch ? Touch(TouchPhase::Moved, p) : Move(p)});
  }
  ThenIdle(Between(0, 3));  // rest over the target before letting go
  Then({touch ? Touch(TouchPhase::Ended, to) : Up(0, to)});
}

void SoakInput::PlanHover(const SoakTargets& t) {
  const int moves = Between(1, 10);
  for (int i = 0; i < moves; ++i) {
    Then({Move(Chance(0.5) ? PointInOneOf(t.boardQuarters, t.screen) : AnyPoint(t.screen))});
  }
}

void SoakInput::PlanWheel(const SoakTargets& t) {
  // A wheel event is given no position of its own, so the pointer has to be moved over a scroll
  // view first.
  Then({Move(PointInOneOf(t.scrollViews, t.screen))});
  const int turns = Between(1, 6);
  for (int i = 0; i < turns; ++i) Then({Wheel(static_cast<float>(Between(-3, 3)))});
}

void SoakInput::PlanKeyOrText() {
  if (Chance(0.6)) {
    // Between includes its upper bound, hence the size minus 1.
    Then({Typed(InputEvent::Type::Key, kKeys[Between(0, static_cast<int>(kKeys.size()) - 1)])});
  } else {
    Then({Typed(InputEvent::Type::Text, kTexts[Between(0, static_cast<int>(kTexts.size()) - 1)])});
  }
}

void SoakInput::PlanSecondaryClick(const SoakTargets& t) {
  const Vector2 p = Chance(0.6) ? PointInOneOf(t.boardQuarters, t.screen) : AnyPoint(t.screen);
  // Move and press share one frame, and with no idle frames the release follows in the next.
  Then({Move(p), Down(1, p)});
  ThenIdle(Between(0, 2));
  Then({Up(1, p)});
}

void SoakInput::PlanTipRun(const SoakTargets& t) {
  if (t.tipButton.empty()) return;
  const Vector2 p = t.tipButton.front().center();
  // Move, press and release take a frame each, 24 frames in all. The point is fixed before the
  // loop, so the presses go to the same place even if the button moves or disappears meanwhile.
  for (int tip = 0; tip < 8; ++tip) {
    Then({Move(p)});
    Then({Down(0, p)});
    Then({Up(0, p)});
  }
}

void SoakInput::PlanIdle() { ThenIdle(Chance(0.9) ? Between(1, 40) : Between(60, 240)); }

void SoakInput::PlanUnbalanced(const SoakTargets& t) {
  const Vector2 p = PointInOneOf(t.controls, t.screen);
  const Vector2 q = AnyPoint(t.screen);
  // Cases 0 to 3 send half of a press or touch and leave it so; the next gesture starts from
  // whatever state that left in the game.
  switch (Between(0, 6)) {
    case 0: Then({Down(0, p)}); break;
    case 1: Then({Up(0, p)}); break;
    case 2: Then({Touch(TouchPhase::Began, p)}); break;
    case 3: Then({Touch(TouchPhase::Ended, p)}); break;
    case 4:  // a second finger while the first one drags
      Then({Touch(TouchPhase::Began, p)});
      // The second finger lands in the same frame in which the first moves halfway towards it; the
      // first is lifted last, at the point where the second was.
      Then({Touch(TouchPhase::Began, q, 1), Touch(TouchPhase::Moved, Lerp(p, q, 0.5f))});
      Then({Touch(TouchPhase::Ended, q, 1)});
      Then({Touch(TouchPhase::Ended, q)});
      break;
    // Two whole clicks at different points within a single frame.
    case 5: Then({Down(0, p), Up(0, p), Down(0, q), Up(0, q)}); break;
    default: {
      // x is 40 pixels past the left or right edge, so the point is off the screen whatever y is.
      // On a 1920x1080 screen x is -40 or 1960 and y lies between -40 and 1120.
      const Vector2 off{Chance(0.5) ? -40.0f : t.screen.x + 40, static_cast<float>(Between(-40, static_cast<int>(t.screen.y) + 40))};
      Then({Move(off), Down(0, off)});
      Then({Up(0, off)});
      break;
    }
  }
}

// `low` must not be greater than `high`, or the distribution's behaviour is undefined.
int SoakInput::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

bool SoakInput::Chance(double p) { return std::bernoulli_distribution(p)(random_); }

Vector2 SoakInput::PointIn(const engine::Rect& r) {
  // Mostly well inside, sometimes right on the edge where neighbours meet.
  const float margin = Chance(0.85) ? 0.15f : 0.0f;
  // For a rect at x 100 with width 200, the margin of 0.15 gives 130 to 270, and a margin of 0 the
  // full 100 to 300.
  std::uniform_real_distribution<float> fx(r.x + r.width * margin, r.xMax() - r.width * margin);
  std::uniform_real_distribution<float> fy(r.y + r.height * margin, r.yMax() - r.height * margin);
  return {std::floor(fx(random_)), std::floor(fy(random_))};
}

Vector2 SoakInput::AnyPoint(Vector2 screen) { return PointIn({0, 0, screen.x, screen.y}); }

Vector2 SoakInput::PointInOneOf(const std::vector<engine::Rect>& rects, Vector2 screen) {
  // Without this return the index below would be drawn from the invalid range 0 to -1.
  if (rects.empty()) return AnyPoint(screen);
  return PointIn(rects[Between(0, static_cast<int>(rects.size()) - 1)]);
}

void SoakInput::ThenIdle(int frames) {
  for (int i = 0; i < frames; ++i) Then({});
}
