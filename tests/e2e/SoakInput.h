// Seeded random input for the soak: pointer moves, presses, releases and drags, touches, the
// wheel, keys and text. Gestures are planned from what the scene shows when they begin, so
// clicks mostly land on active controls and drags mostly run from the list onto the board.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <vector>

#include "SoakTargets.h"
#include "engine/Input.h"

class SoakInput {
 public:
  using Frame = std::vector<engine::InputEvent>;

  // On a phone the board drops on a touch's end, so touches come more often there.
  SoakInput(uint32_t seed, bool phone) : random_(seed), phone_(phone) {}

  // The events of the next frame. `readTargets` is asked only when a new gesture begins.
  Frame Next(const std::function<SoakTargets()>& readTargets);

 private:
  void Plan(const SoakTargets& targets);
  void PlanClick(const SoakTargets& targets);
  void PlanDrag(engine::Vector2 from, engine::Vector2 to, bool touch);
  void PlanHover(const SoakTargets& targets);
  void PlanWheel(const SoakTargets& targets);
  void PlanKeyOrText();
  void PlanSecondaryClick(const SoakTargets& targets);
  void PlanIdle();
  // Every tip of a level in a row, the one sure way random input finishes a level.
  void PlanTipRun(const SoakTargets& targets);
  // Input a careful player never gives: lone presses or releases, a second finger, several
  // presses in one frame, points off the screen.
  void PlanUnbalanced(const SoakTargets& targets);

  int Between(int low, int high);  // inclusive
  bool Chance(double p);
  engine::Vector2 PointIn(const engine::Rect& r);
  engine::Vector2 AnyPoint(engine::Vector2 screen);
  // A point in a random rect of `rects`, or anywhere on the screen when there is none.
  engine::Vector2 PointInOneOf(const std::vector<engine::Rect>& rects, engine::Vector2 screen);
  void Then(Frame frame) { planned_.push_back(std::move(frame)); }
  void ThenIdle(int frames);

  std::mt19937 random_;
  bool phone_;
  std::deque<Frame> planned_;
};
