/*
 * Folds mouse buttons and touches into one set of yes or no answers. Nothing is remembered between
 * calls: each answer is counted afresh from the current input, so it holds for this frame only.
 */
#include "Script/Holdings/PointerGestures.h"

#include <algorithm>

#include "Script/ItemList/ItemButtonScript.h"
#include "engine/Input.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Selectable.h"

namespace PointerGestures {
namespace {

constexpr int kPrimary = 0;
constexpr int kSecondary = 1;

bool Down(const engine::Touch& t) { return t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled; }

int CountTouches(bool (*test)(const engine::Touch&)) {
  const auto& touches = engine::Input::Current().touches;
  return static_cast<int>(std::count_if(touches.begin(), touches.end(), test));
}

int Began() {
  return CountTouches([](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

int Ended() {
  return CountTouches([](const engine::Touch& t) { return !Down(t); });
}

}  // namespace

bool PrimaryPressed() {
  // The finger must be the only one down; two landing together give Began() == 2 and no press.
  return engine::Input::GetMouseButtonDown(kPrimary) || (Began() == 1 && CountTouches(Down) == 1);
}

bool PrimaryReleased() {
  // Lifting one of two fingers is no release, as one is still down.
  return engine::Input::GetMouseButtonUp(kPrimary) || (Ended() > 0 && CountTouches(Down) == 0);
}

bool PrimaryHeld() { return engine::Input::GetMouseButton(kPrimary) || CountTouches(Down) > 0; }

bool SecondPress() {
  const int began = Began();
  // Ended touches count too: a finger landing as another lifts gives 1 + 1 > 1, while a lone first
  // finger gives 1.
  return engine::Input::GetMouseButtonDown(kSecondary) || (began > 0 && CountTouches(Down) + Ended() > 1);
}

bool PressIsOnControl() {
  // Without an event system or a pressed object the answer is false.
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* pressed = events ? events->pointer().pointerPress.Get() : nullptr;
  return pressed && pressed->GetComponent<engine::Selectable>() && !pressed->GetComponent<ItemButtonScript>();
}

}  // namespace PointerGestures
