// The level complete screen's short celebration: the badge bounces in, then the reward's stars
// pop into their row one after another. It runs on fixed steps, so an idle game stops asking
// for frames once it is over; with reduced motion everything shows at rest at once.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class WinFlourish : public engine::Cloneable<WinFlourish> {
 public:
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kStarDelay = 0.12f;  // between one star's start and the next's

  // Runs after the screen has made its stars.
  void Start() override;
  void FixedUpdate() override;
  bool playing() const { return playing_; }
  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(parts_); }

 private:
  void Show(float elapsed);

  std::vector<engine::Ref<engine::GameObject>> parts_;  // the badge first, then the stars
  float elapsed_ = 0;
  bool playing_ = false;
};
